#!/usr/bin/env bash
# Takes a screenshot of the Qt program on a virtual X screen, optionally after pressing keys.
#
# Usage: tools/screenshot.sh [--binary PATH] [--keys "KEY ..."] [--output FILE.png]
#                            [--size WxH] [--settle SECONDS] [--files FOLDER] [--wm]
#                            [--options FILE]
#   --binary  the program (default: build/bin/finvista beside this script's source tree)
#   --keys    keys pressed one after the other once the main window shows, in xdotool's names
#             ("F2", "alt+d", "Down", "Return", "F1"); needs xdotool
#   --output  the PNG written (default: finvista.png in the current folder)
#   --size    the screen size (default 1024x768)
#   --settle  seconds waited after the window shows and after each key (default 0.7)
#   --files   copies what the program wrote into its working folder (PDF files of prints,
#             finvw.000) to FOLDER after the shot
#   --wm      runs the openbox window manager on the screen, for frames, stacking and focus
#             as on a desktop
#   --options the options file (finvista.conf) the program starts with
# The program runs in a fresh temporary folder, with XDG_CONFIG_HOME in it, so it finds no
# settings or options file but the one given and leaves none.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
binary="$here/build/bin/finvista"
keys=""
output="$PWD/finvista.png"
size="1024x768"
settle="0.7"
files=""
wm=""
options=""

while [ $# -gt 0 ]; do
    case "$1" in
        --binary) binary=$2; shift 2 ;;
        --keys) keys=$2; shift 2 ;;
        --output) output=$2; shift 2 ;;
        --size) size=$2; shift 2 ;;
        --settle) settle=$2; shift 2 ;;
        --files) files=$2; shift 2 ;;
        --wm) wm=yes; shift ;;
        --options) options=$2; shift 2 ;;
        -h|--help) sed -n '2,19p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "screenshot.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done

case "$binary" in /*) ;; *) binary="$PWD/$binary" ;; esac
case "$output" in /*) ;; *) output="$PWD/$output" ;; esac
[ -x "$binary" ] || { echo "screenshot.sh: no program at $binary" >&2; exit 1; }
for tool in Xvfb xwininfo import; do
    command -v "$tool" >/dev/null || { echo "screenshot.sh: $tool is missing" >&2; exit 1; }
done
if [ -n "$keys" ] && ! command -v xdotool >/dev/null; then
    echo "screenshot.sh: --keys needs xdotool" >&2
    exit 1
fi

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
wm_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to descriptor 3, so several shots may
# run at the same time without taking each other's screen.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
done
display=$(tr -dc '0-9' <"$work/display")
if [ -z "$display" ]; then
    echo "screenshot.sh: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display"
for _ in $(seq 50); do
    xwininfo -root >/dev/null 2>&1 && break
    sleep 0.1
done

if [ -n "$wm" ]; then
    command -v openbox >/dev/null || { echo "screenshot.sh: --wm needs openbox" >&2; exit 1; }
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    sleep 0.5
fi

mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
if [ -n "$options" ]; then
    mkdir -p "$work/home/.config/finvista"
    cp "$options" "$work/home/.config/finvista/finvista.conf"
fi
(cd "$work/home" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    exec "$binary" >"$work/program.log" 2>&1) &
program_pid=$!

shown=""
for _ in $(seq 300); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"Finvista"'; then
        shown=yes
        break
    fi
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$shown" ]; then
    echo "screenshot.sh: the main window did not show" >&2
    cat "$work/program.log" >&2
    exit 1
fi
sleep "$settle"

if [ -n "$keys" ]; then
    window=$(xdotool search --name '^Finvista$' | head -n 1)
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    for key in $keys; do
        xdotool key "$key"
        sleep "$settle"
    done
fi

import -window root "$output"
echo "$output"
if [ -n "$files" ]; then
    mkdir -p "$files"
    cp -R "$work/home/." "$files/"
fi
