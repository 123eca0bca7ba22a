#!/usr/bin/env bash
# The Qt program's start on a virtual X screen: the time from main to the first exposure of the
# main window (FINVISTA_STARTUP_TIMING), its median over several starts, and whether Qt Charts
# was loaded by then. Run it on demand with a Release build; timings on a shared machine are no
# pass or fail criterion.
#
# Usage: bench/start_compare.sh [--runs N] BINARY [BINARY ...]
#   Each program is started N times (default 15), in turns, after one start of each to fill the
#   caches. With two programs (the build before and after a change) the medians compare.
set -euo pipefail

runs=15
if [ "${1:-}" = --runs ]; then
    runs=$2
    shift 2
fi
[ $# -gt 0 ] || { sed -n '7,9p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
for tool in Xvfb xwininfo; do
    command -v "$tool" >/dev/null || { echo "start_compare.sh: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
display=":$(tr -dc '0-9' <"$work/display")"

# One start: prints the milliseconds and whether Qt Charts is mapped into the process.
start_once() {
    local run=$work/run.$RANDOM
    mkdir -p "$run/home" "$run/config" "$run/runtime"
    chmod 700 "$run/runtime"
    (cd "$run/home" && DISPLAY=$display HOME="$run/home" XDG_CONFIG_HOME="$run/config" \
        XDG_RUNTIME_DIR="$run/runtime" QT_QPA_PLATFORM=xcb FINVISTA_STARTUP_TIMING=1 \
        exec "$1" 2>"$run/stderr" >/dev/null) &
    local pid=$! ms="" charts
    for _ in $(seq 400); do
        ms=$(sed -n 's/.*shown after \([0-9]*\) ms.*/\1/p' "$run/stderr")
        [ -n "$ms" ] && break
        sleep 0.025
    done
    charts=$(grep -c libQt6Charts "/proc/$pid/maps" || true)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$run"
    echo "${ms:-none} $charts"
}

for program in "$@"; do
    start_once "$program" >/dev/null
done
declare -A times loaded
for _ in $(seq "$runs"); do
    for program in "$@"; do
        read -r ms charts < <(start_once "$program")
        times[$program]+="$ms "
        [ "$charts" = 0 ] || loaded[$program]=yes
    done
done
for program in "$@"; do
    sorted=$(printf '%s\n' ${times[$program]} | sort -n | tr '\n' ' ')
    median=$(printf '%s\n' ${times[$program]} | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    echo "$program: median ${median} ms (${sorted% }), Qt Charts at start: ${loaded[$program]:-no}"
done
