#!/usr/bin/env bash
# The program's start against a bare Qt window in instructions, which unlike milliseconds do not
# depend on what else the machine is doing: each runs once under callgrind on a virtual X screen,
# and the instructions up to the first exposure of its window are counted.
#
# Usage: bench/start_instructions.sh BUILD_DIR   (a Release build; needs valgrind and Xvfb)
set -euo pipefail
build=$(cd "${1:?usage: start_instructions.sh BUILD_DIR}" && pwd)
work=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(tr -dc '0-9' <"$work/display")" XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work

# Runs a program under callgrind, dumps its counts when it reports its window shown, ends it;
# prints the instructions of that dump.
count() {
    local name=$1
    (cd "$work" && exec env FINVISTA_STARTUP_TIMING=1 valgrind --tool=callgrind \
        --callgrind-out-file="$work/$name.%p" "$build/bin/$name" >/dev/null 2>"$work/$name.log") &
    local pid=$!
    for _ in $(seq 600); do
        grep -q "shown after" "$work/$name.log" 2>/dev/null && break
        sleep 0.1
    done
    callgrind_control -d "$pid" >/dev/null 2>&1
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    grep -h '^summary:' "$work/$name.$pid.1" | grep -o '[0-9]*'
}

p=$(count finvista)
b=$(count bare_window)
echo "up to the first exposure: finvista $p, bare Qt window $b instructions, ratio" \
    "$(awk -v p="$p" -v b="$b" 'BEGIN { printf "%.2f", p / b }')"
