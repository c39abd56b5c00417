#!/bin/sh
# The frame cost of a bot level in two builds, measured in the same run: each build's sarvoli_bench plays
# BM_BotPlaysAWholeLevel in turn, ROUNDS times, so the load of a shared machine falls on both alike. Prints
# each build's lowest time per frame (real and CPU, microseconds) and the second build's over the first's.
# usage: bench/level_frame_ratio.sh BEFORE_BENCH AFTER_BENCH [ROUNDS [LEVEL]]   (5 rounds, level 1)
set -eu
before="${1:?usage: level_frame_ratio.sh BEFORE_BENCH AFTER_BENCH [ROUNDS [LEVEL]]}"
after="${2:?usage: level_frame_ratio.sh BEFORE_BENCH AFTER_BENCH [ROUNDS [LEVEL]]}"
rounds="${3:-5}"
level="${4:-1}"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

# One line per run: real and CPU time of one level divided by its frames, in microseconds.
per_frame() {
    "$1" --benchmark_filter="BM_BotPlaysAWholeLevel/$level\$" --benchmark_format=csv 2>/dev/null |
        awk -F, '$1 ~ /BM_BotPlaysAWholeLevel/ {
            scale = ($5 == "ms") ? 1000 : ($5 == "us") ? 1 : ($5 == "ns") ? 0.001 : 1000000
            printf "%.4f %.4f\n", $3 * scale / $11, $4 * scale / $11
        }'
}

round=0
while [ "$round" -lt "$rounds" ]; do
    round=$((round + 1))
    per_frame "$before" >>"$folder/before"
    per_frame "$after" >>"$folder/after"
done

lowest() { sort -n -k"$2" "$1" | head -n 1 | cut -d' ' -f"$2"; }
real_before="$(lowest "$folder/before" 1)"
real_after="$(lowest "$folder/after" 1)"
cpu_before="$(lowest "$folder/before" 2)"
cpu_after="$(lowest "$folder/after" 2)"
awk -v rb="$real_before" -v ra="$real_after" -v cb="$cpu_before" -v ca="$cpu_after" -v n="$rounds" -v l="$level" \
    'BEGIN {
        printf "level %s, lowest of %s rounds, per frame: before %.2f us real %.2f us CPU, after %.2f us real %.2f us CPU\n", l, n, rb, cb, ra, ca
        printf "after / before: real %.3f, CPU %.3f\n", ra / rb, ca / cb
    }'
