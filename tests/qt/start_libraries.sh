#!/usr/bin/env bash
# What a start loads: the program is started on Qt's offscreen platform, and once its window is
# shown the libraries in its memory map are read. libcups, the libraries it brings and Qt's
# print plugin come only with the first print to a queue.
#
# Usage: start_libraries.sh PROGRAM
set -euo pipefail
program=${1:?usage: start_libraries.sh PROGRAM}
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$work" && exec env QT_QPA_PLATFORM=offscreen FINVISTA_STARTUP_TIMING=1 \
    XDG_RUNTIME_DIR="$work" "$program" 2>"$work/log" >/dev/null) &
pid=$!
for _ in $(seq 600); do
    grep -q "main window shown" "$work/log" && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its window showed: $(cat "$work/log")"
    sleep 0.05
done
grep -q "main window shown" "$work/log" || fail "no window within 30 s"
libraries=$(awk '$6 ~ /\.so/ { print $6 }' "/proc/$pid/maps" | sort -u)
kill -TERM "$pid"
wait "$pid" || fail "the program did not end normally on SIGTERM"
pid=

echo "$(grep -c . <<<"$libraries") libraries after the start"
for unwanted in libcups libcupsprintersupport libgnutls libavahi-client libgssapi_krb5; do
    ! grep -q "/$unwanted[.-]" <<<"$libraries" || fail "the start loads $unwanted"
done
# The check sees the libraries: Qt's widgets are there.
grep -q "/libQt6Widgets\.so" <<<"$libraries" || fail "no Qt widgets in the map: $libraries"
