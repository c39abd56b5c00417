#!/bin/sh
# What a change costs in a real window, two builds measured in the same run under one virtual display
# (Xvfb, 1280 x 720), turn about ROUNDS times so the load of a shared machine falls on both alike:
# - start-up to the title: wall time from the program's start to the title's start button being on screen
#   (the intro skipped, the driver's `wait` answered after the title's first frames), lowest of the rounds;
# - a level in play: level 1 with the tutorial skipped, the processor share of one core over 20 s of play;
# - the peak resident memory of that level's process.
# Each build reads the assets beside it (its build tree or a copy of its install).
# usage: bench/window_cost_ratio.sh BEFORE_SARVOLI AFTER_SARVOLI [ROUNDS]   (3 rounds)
set -eu
before="${1:?usage: window_cost_ratio.sh BEFORE_SARVOLI AFTER_SARVOLI [ROUNDS]}"
after="${2:?usage: window_cost_ratio.sh BEFORE_SARVOLI AFTER_SARVOLI [ROUNDS]}"
rounds="${3:-3}"
command -v Xvfb >/dev/null 2>&1 || { echo "window_cost_ratio: Xvfb is needed" >&2; exit 1; }
folder="$(mktemp -d)"
display=":$((90 + $$ % 500))"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$folder/xvfb" 2>&1 &
server=$!
trap 'kill "$server"; rm -rf "$folder"' EXIT
sleep 1
field() { printf '%s\n' "$1" | sed -n "s/.*\"$2\":\([0-9.]*\).*/\1/p"; }

# Milliseconds from start to the title's start button. usage: title BUILD RUN
title() {
    start="$(date +%s%N)"
    printf 'wait //StartButton 30\nquit\n' | DISPLAY="$display" SDL_AUDIODRIVER=dummy "$1" --drive --skip-intro \
        --data-dir "$folder/title-$2" >/dev/null 2>&1
    echo $((($(date +%s%N) - start) / 1000000))
}
# "share peakMB" of 20 s of level 1 in play. usage: level BUILD RUN
level() {
    answers="$(printf '%s\n' "wait //TutorialPanel/SkipButton 30" "tap //TutorialPanel/SkipButton" "seconds 2" \
        stats "seconds 20" stats quit |
        DISPLAY="$display" SDL_AUDIODRIVER=dummy "$1" --drive --skip-intro --level 1 --seed 1 \
            --data-dir "$folder/level-$2" 2>/dev/null | grep '"cpuSeconds"')"
    first="$(printf '%s\n' "$answers" | sed -n 1p)"
    last="$(printf '%s\n' "$answers" | sed -n 2p)"
    awk -v a="$(field "$first" cpuSeconds)" -v b="$(field "$last" cpuSeconds)" -v m="$(field "$last" peakResidentMB)" \
        'BEGIN { printf "%.2f %s\n", 100 * (b - a) / 20, m }'
}

# Once each before measuring: the first start of a program reads its files from disk.
title "$before" warm >/dev/null
title "$after" warm >/dev/null
round=0
while [ "$round" -lt "$rounds" ]; do
    round=$((round + 1))
    for build in before after; do
        eval "program=\$$build"
        title "$program" "$build$round" >>"$folder/title-$build"
        level "$program" "$build$round" >>"$folder/level-$build"
    done
done
lowest() { sort -n -k"$2" "$1" | head -n 1 | cut -d' ' -f"$2"; }
highest() { sort -n -k"$2" "$1" | tail -n 1 | cut -d' ' -f"$2"; }
awk -v tb="$(lowest "$folder/title-before" 1)" -v ta="$(lowest "$folder/title-after" 1)" \
    -v cb="$(lowest "$folder/level-before" 1)" -v ca="$(lowest "$folder/level-after" 1)" \
    -v mb="$(highest "$folder/level-before" 2)" -v ma="$(highest "$folder/level-after" 2)" -v n="$rounds" \
    'BEGIN {
        printf "start-up to the title (lowest of %s): before %d ms, after %d ms (%+d ms)\n", n, tb, ta, ta - tb
        printf "level 1 in play (lowest of %s): before %.1f %%, after %.1f %% of one core (x %.2f)\n", n, cb, ca, ca / cb
        printf "peak resident memory in level 1 (highest of %s): before %s MB, after %s MB\n", n, mb, ma
    }'
