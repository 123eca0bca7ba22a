#!/usr/bin/env bash
# The program's start against a bare Qt window: each is started RUNS times (default 20) on the
# display in DISPLAY (or Qt's offscreen platform when there is none), alternately, and the median
# time from the start of main to the first exposure of the window is printed with the ratio.
#
# Usage: bench/start_time.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "${1:?usage: start_time.sh BUILD_DIR [RUNS]}" && pwd)
runs=${2:-20}
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Starts a program, waits for its line on standard error, ends it; prints the milliseconds.
once() {
    local log=$work/log
    (cd "$work" && exec env FINVISTA_STARTUP_TIMING=1 "$@" 2>"$log" >/dev/null) &
    local pid=$!
    for _ in $(seq 200); do
        grep -q "shown after" "$log" 2>/dev/null && break
        sleep 0.02
    done
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    grep -o 'shown after [0-9]*' "$log" | grep -o '[0-9]*$'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

program=() bare=()
for _ in $(seq "$runs"); do
    program+=("$(once "$build/bin/finvista")")
    bare+=("$(once "$build/bin/bare_window")")
done
p=$(printf '%s\n' "${program[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
echo "finvista: median $p ms, bare Qt window: median $b ms, ratio $(awk -v p="$p" -v b="$b" 'BEGIN { printf "%.2f", p / b }')"
