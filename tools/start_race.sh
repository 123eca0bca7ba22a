#!/usr/bin/env bash
# Two copies of the program started at once, the first ended by SIGTERM a random moment (up to
# 1.5 s) after its window shows, the second a moment later: every copy must end with exit code 0
# and without a sanitizer's report. For a build with AddressSanitizer or ThreadSanitizer.
#
# Usage: tools/start_race.sh PROGRAM [PAIRS] [LOAD]
#   PAIRS  how many pairs are started (default 100)
#   LOAD   busy processes that keep the machine loaded meanwhile (default 0)
# Runs on the display in DISPLAY, or on Qt's offscreen platform when there is none. Prints one
# line per failed copy and a summary; the exit code is 1 when a copy failed.
set -uo pipefail
program=$(realpath "${1:?usage: start_race.sh PROGRAM [PAIRS] [LOAD]}")
pairs=${2:-100}
load=${3:-0}
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
busy=()
cleanup() {
    for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq "$load"); do
    (while :; do :; done) &
    busy+=($!)
done
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime FINVISTA_STARTUP_TIMING=1

failed=0
for pair in $(seq "$pairs"); do
    folder=$work/pair
    rm -rf "$folder"
    mkdir "$folder"
    (cd "$folder" && exec "$program" 2>"$folder/first.log" >/dev/null) &
    first=$!
    (cd "$folder" && exec "$program" 2>"$folder/second.log" >/dev/null) &
    second=$!
    for _ in $(seq 400); do
        grep -q "main window shown" "$folder/first.log" 2>/dev/null && break
        sleep 0.025
    done
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", r % 1500 / 1000 }')"
    kill -TERM "$first" 2>/dev/null
    sleep 0.2
    kill -TERM "$second" 2>/dev/null
    for copy in first second; do
        pid=${!copy}
        wait "$pid"
        code=$?
        if [ "$code" -ne 0 ] || grep -q -E "Sanitizer|runtime error" "$folder/$copy.log"; then
            failed=$((failed + 1))
            echo "pair $pair, $copy copy: exit code $code"
            grep -E -m 5 "Sanitizer|runtime error|#[0-9] " "$folder/$copy.log"
        fi
    done
done
echo "$pairs pairs, $failed copies failed"
[ "$failed" -eq 0 ]
