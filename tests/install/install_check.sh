#!/usr/bin/env bash
# One check of the installed program, run by CTest in a temporary folder of its own.
#
# Usage: install_check.sh CHECK BUILD_DIR APPLICATION_ID VERSION
#   tree          the installed files under a DESTDIR, nothing more and nothing less
#   desktop       the desktop entry: valid, and pointing at the installed program and icon
#   metainfo      the AppStream metadata: valid, and naming the installed desktop entry
#   help          the installed driver finds the help file under a prefix of its own
#   command-line  --version and --help of both installed programs, without a display
#   deb           the Debian package: its control fields and its contents
#   deb-run       the Debian package unpacked into a scratch root: its programs run from there
set -euo pipefail

check=$1
build=$2
id=$3
version=$4
source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/finvista-install.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Installs the build into $work/root under the given prefix.
install_into() {
    DESTDIR="$work/root" cmake --install "$build" --prefix "$1" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log" >&2; fail "cmake --install failed"; }
}

# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_value() {
    sed -n '/^\[Desktop Entry\]/,/^\[/p' "$1" | sed -n "s/^$2=//p"
}

expected_files() {
    cat <<LIST
usr/bin/finvista
usr/bin/finvista-script
usr/share/applications/$id.desktop
usr/share/finvista/FINVW.HLP
usr/share/icons/hicolor/256x256/apps/$id.png
usr/share/icons/hicolor/48x48/apps/$id.png
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/metainfo/$id.metainfo.xml
LIST
}

check_tree() {
    install_into /usr
    (cd "$work/root" && find . -mindepth 1 \( -type f -o -type l \) -printf '%P\n' | sort) \
        >"$work/installed"
    expected_files | sort >"$work/expected"
    diff -u "$work/expected" "$work/installed" || fail "the installed files differ from the list"

    for program in finvista finvista-script; do
        [ -x "$work/root/usr/bin/$program" ] || fail "usr/bin/$program is not executable"
    done
    local data
    for data in $(expected_files | grep '^usr/share/'); do
        [ "$(stat -c %a "$work/root/$data")" = 644 ] || fail "$data is not mode 644"
    done
    local icons=$work/root/usr/share/icons/hicolor
    cmp "$source/resources/finvista.svg" "$icons/scalable/apps/$id.svg"
    cmp "$source/resources/finvista-48.png" "$icons/48x48/apps/$id.png"
    cmp "$source/resources/finvista-256.png" "$icons/256x256/apps/$id.png"
    cmp "$source/resources/FINVW.HLP" "$work/root/usr/share/finvista/FINVW.HLP"
}

check_desktop() {
    install_into /usr
    local entry=$work/root/usr/share/applications/$id.desktop
    # The validator exits with 0 after warnings and hints; any remark fails the check.
    desktop-file-validate "$entry" >"$work/validate.log" 2>&1 || true
    [ ! -s "$work/validate.log" ] || { cat "$work/validate.log" >&2; fail "desktop-file-validate"; }

    [ "$(desktop_value "$entry" Type)" = Application ] || fail "Type is not Application"
    [ "$(desktop_value "$entry" Name)" = Finvista ] || fail "Name is not Finvista"
    [ "$(desktop_value "$entry" Categories)" = "Office;Finance;" ] || fail "Categories"
    [ "$(desktop_value "$entry" 'Comment\[de\]')" = \
        "Darlehen, Sparen und Tilgungspläne für private Bankfragen" ] || fail "German comment"
    [ "$(desktop_value "$entry" 'GenericName\[de\]')" = Finanzrechner ] || fail "German name"
    [ -n "$(desktop_value "$entry" Comment)" ] || fail "no Comment"

    local exec icon
    exec=$(desktop_value "$entry" Exec)
    [ "$exec" = finvista ] || fail "Exec is '$exec', not finvista"
    [ -x "$work/root/usr/bin/$exec" ] || fail "Exec names no installed program"
    icon=$(desktop_value "$entry" Icon)
    [ "$icon" = "$id" ] || fail "Icon is '$icon', not $id"
    for size in scalable/apps/$icon.svg 48x48/apps/$icon.png 256x256/apps/$icon.png; do
        [ -f "$work/root/usr/share/icons/hicolor/$size" ] || fail "no icon hicolor/$size"
    done
}

check_metainfo() {
    install_into /usr
    local metainfo=$work/root/usr/share/metainfo/$id.metainfo.xml
    appstreamcli validate --no-net --strict "$metainfo" ||
        fail "appstreamcli validate"
    # The tree's check also matches the metadata against the desktop entry and the icons.
    appstreamcli validate-tree --no-net "$work/root" || fail "appstreamcli validate-tree"

    grep -qF "<id>$id</id>" "$metainfo" || fail "the component id is not $id"
    grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the launchable is not the installed desktop entry"
    [ -f "$work/root/usr/share/applications/$id.desktop" ] || fail "no desktop entry $id.desktop"
    grep -qF "<release version=\"$version\"" "$metainfo" || fail "no release $version"
    local tag
    for tag in summary p caption; do
        grep -q "<$tag>" "$metainfo" || fail "no English <$tag>"
        grep -q "<$tag xml:lang=\"de\">" "$metainfo" || fail "no German <$tag>"
    done
    grep -qE '<developer_name>[^<]+</developer_name>|<developer ' "$metainfo" ||
        fail "no developer"
    grep -qF '<content_rating type="oars-1.1"' "$metainfo" || fail "no content rating"
}

# Runs a driver with a script that opens the help index and topic 101, in a folder of its own.
help_events() {
    mkdir -p "$work/run"
    (cd "$work/run" && printf 'menu 401\nmenu-help 101\n' | "$1") >"$work/events" 2>"$work/stderr" ||
        { cat "$work/stderr" >&2; fail "$1 failed"; }
    grep '"event":"help"' "$work/events" | grep -v '"command":"quit"' || true
}

check_help() {
    # A prefix of its own proves that the program looks relative to itself, not in /usr.
    install_into /opt/finvista
    local driver=$work/root/opt/finvista/bin/finvista-script
    [ ! -e "$work/root/opt/finvista/bin/FINVW.HLP" ] || fail "the help file lies beside the program"
    help_events "$driver" >"$work/help"
    cat >"$work/want" <<'EVENTS'
{"event":"help","owner":"main","file":"FINVW.HLP","command":"index","data":0,"found":true}
{"event":"help","owner":"main","file":"FINVW.HLP","command":"context","data":101,"found":true}
EVENTS
    diff -u "$work/want" "$work/help" || fail "the installed driver did not find its help"

    # The same program without its share/ folder finds nothing, so the lookup above is real.
    mkdir -p "$work/alone/bin"
    cp "$driver" "$work/alone/bin/"
    help_events "$work/alone/bin/finvista-script" >"$work/help-alone"
    [ "$(grep -c '"found":false' "$work/help-alone")" = 2 ] ||
        fail "a driver without the help file reported a topic found"
}

check_command_line() {
    install_into /usr
    local bin=$work/root/usr/bin line
    # No display: both answers come before any window system is touched.
    for program in finvista finvista-script; do
        line=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
            timeout 20 "$bin/$program" --version) || fail "$program --version failed"
        case $program in
            finvista) [ "$line" = "Finvista $version" ] || fail "finvista --version: '$line'" ;;
            *) [ "$line" = "finvista-script $version" ] || fail "$program --version: '$line'" ;;
        esac
        line=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
            timeout 20 "$bin/$program" --help) || fail "$program --help failed"
        [ "$(printf '%s\n' "$line" | wc -l)" = 1 ] || fail "$program --help is not one line"
        case $line in "Aufruf: $program "*) ;; *) fail "$program --help: '$line'" ;; esac
    done

    # Any other argument is ignored: the program starts and keeps running until it is closed.
    mkdir -p "$work/home" "$work/runtime"
    chmod 700 "$work/runtime"
    (cd "$work/home" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen exec "$bin/finvista" Darlehen.txt -x --versions \
        >"$work/finvista.log" 2>&1) &
    local pid=$!
    sleep 3
    kill -0 "$pid" 2>/dev/null || { cat "$work/finvista.log" >&2; fail "finvista ended at once"; }
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

check_deb() {
    command -v dpkg-shlibdeps >/dev/null || fail "dpkg-shlibdeps (dpkg-dev) is missing"
    (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package") \
        >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
    local deb
    deb=$(find "$work/package" -maxdepth 1 -name '*.deb')
    [ "$(basename "$deb")" = "finvista_${version}_$(dpkg --print-architecture).deb" ] ||
        fail "package file '$deb'"

    [ "$(dpkg-deb -f "$deb" Package)" = finvista ] || fail "Package field"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version field"
    [ "$(dpkg-deb -f "$deb" Section)" = math ] || fail "Section field"
    [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer"
    dpkg-deb -f "$deb" Description >"$work/description"
    [ "$(head -n 1 "$work/description")" = \
        "German financial calculator for private banking questions" ] || fail "short description"
    [ "$(wc -l <"$work/description")" -ge 3 ] || fail "no long description"
    ! awk 'length > 79' "$work/description" | grep -q . || fail "description lines too long"
    # dpkg-shlibdeps read the programs' libraries (Qt's widgets, the C library); libcups, loaded
    # at the first print to a queue, is named by the package.
    local depends
    depends=$(dpkg-deb -f "$deb" Depends)
    case $depends in *libqt6widgets6*) ;; *) fail "Depends lacks Qt: '$depends'" ;; esac
    case $depends in *libc6*) ;; *) fail "Depends lacks libc6: '$depends'" ;; esac
    case $depends in *libcups2*) ;; *) fail "Depends lacks libcups2: '$depends'" ;; esac
    # Qt's own texts (Ja, Nein, Rückgängig) come from its German translation.
    case $depends in *qt6-translations-l10n*) ;; *) fail "Depends lacks qt6-translations-l10n: '$depends'" ;; esac

    dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./||' >"$work/contents"
    local path
    for path in $(expected_files); do
        grep -qxF "$path" "$work/contents" || fail "$path is not in the package"
    done
}

# Builds the Debian package into $work/package and prints its path.
build_deb() {
    (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package") \
        >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
    find "$work/package" -maxdepth 1 -name '*.deb'
}

check_deb_run() {
    command -v dpkg-shlibdeps >/dev/null || fail "dpkg-shlibdeps (dpkg-dev) is missing"
    local deb root=$work/scratch
    deb=$(build_deb)
    dpkg -x "$deb" "$root" || fail "dpkg -x failed"
    local bin=$root/usr/bin
    # Nothing of the build or the source tree is on any path the programs see.
    local clean=(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
        LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 XDG_RUNTIME_DIR="$work/runtime")
    mkdir -p "$work/home" "$work/runtime" "$work/run"
    chmod 700 "$work/runtime"
    cp "$source/tests/e2e/bond_yield.script" "$work/script"

    # The help index and a topic, found beside the unpacked program.
    (cd "$work/run" && printf 'menu 401\nmenu-help 101\n' | "${clean[@]}" "$bin/finvista-script") \
        >"$work/events" 2>"$work/stderr" || { cat "$work/stderr" >&2; fail "help run failed"; }
    [ "$(grep '"event":"help"' "$work/events" | grep -c '"found":true')" = 2 ] ||
        { cat "$work/events" >&2; fail "the unpacked driver did not find its help"; }

    # One calculator with its result, errors, printed page and help, as the golden run has it.
    (cd "$work/run" && "${clean[@]}" "$bin/finvista-script" "$work/script") >"$work/bond" \
        2>"$work/stderr" || { cat "$work/stderr" >&2; fail "calculator run failed"; }
    diff -u "$source/tests/e2e/bond_yield.expected" "$work/bond" ||
        fail "the unpacked driver computes otherwise than the build"

    # The window program starts from the scratch root and answers for itself.
    [ "$("${clean[@]}" "$bin/finvista" --version)" = "Finvista $version" ] ||
        fail "the unpacked finvista --version"
    (cd "$work/run" && exec "${clean[@]}" QT_QPA_PLATFORM=offscreen "$bin/finvista" \
        >"$work/finvista.log" 2>&1) &
    local pid=$!
    sleep 3
    kill -0 "$pid" 2>/dev/null || { cat "$work/finvista.log" >&2; fail "unpacked finvista ended at once"; }
    kill "$pid"
    wait "$pid" 2>/dev/null || true

    print_from_scratch_root "$bin" "${clean[@]}"
}

# The unpacked window program on a virtual screen, driven by keys as a person would: the bond
# yield calculator's "&Druck" with no printer on the system writes the page into a PDF file.
print_from_scratch_root() {
    local bin=$1
    shift
    local clean=("$@")
    mkdir -p "$work/print"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    # The processes of the screen are ended with the check, however it ends.
    screen_pids=$!
    trap 'kill $screen_pids 2>/dev/null || true; rm -rf "$work"' EXIT
    local _
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    local display=:$(tr -dc '0-9' <"$work/display")
    [ "$display" != : ] || fail "Xvfb did not start"
    DISPLAY=$display openbox --sm-disable >/dev/null 2>&1 &
    screen_pids="$screen_pids $!"
    # CUPS_SERVER names no daemon: the system has no printer, whatever this machine offers.
    (cd "$work/print" && exec "${clean[@]}" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
        CUPS_SERVER="$work/no-cups.sock" "$bin/finvista" >"$work/print.log" 2>&1) &
    local program=$!
    screen_pids="$screen_pids $program"
    local window=""
    for _ in $(seq 100); do
        window=$(DISPLAY=$display xdotool search --name '^Finvista$' 2>/dev/null | head -n 1) &&
            [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { cat "$work/print.log" >&2; fail "the unpacked finvista shows no window"; }
    DISPLAY=$display xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    sleep 0.5
    DISPLAY=$display xdotool key F9
    for _ in $(seq 100); do
        DISPLAY=$display xdotool search --name '^Wertpapierrendite$' >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 0.5
    DISPLAY=$display xdotool key alt+d
    local pdf=$work/print/Wertpapierrendite.pdf
    for _ in $(seq 100); do
        [ -s "$pdf" ] && pdfinfo "$pdf" >/dev/null 2>&1 && break
        sleep 0.1
    done
    [ -s "$pdf" ] || { cat "$work/print.log" >&2; fail "Alt+D printed no Wertpapierrendite.pdf"; }
    [ "$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')" = 1 ] || fail "the PDF has not one page"
    pdftotext -layout "$pdf" "$work/page.txt"
    grep -q '\*\* Wertpapierrendite \*\*' "$work/page.txt" || fail "no heading on the page"
    grep -q 'Rendite: *6\.915 %' "$work/page.txt" ||
        { cat "$work/page.txt" >&2; fail "the page lacks the yield"; }
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
}

case $check in
    tree) check_tree ;;
    desktop) check_desktop ;;
    metainfo) check_metainfo ;;
    help) check_help ;;
    command-line) check_command_line ;;
    deb) check_deb ;;
    deb-run) check_deb_run ;;
    *) fail "unknown check $check" ;;
esac
echo "ok: $check"
