#!/bin/sh
# The game's figures in a real window under a virtual display (Xvfb), measured the way a player runs it:
# start-up and intro, the title and the menu left alone for 20 s each, the first 10 s of level 1 and 20 s
# more of it in play, the menu of a player who owns every item left alone for 20 s, then a whole level 1.
# Every figure comes from the driver's `stats`.
# usage: bench/window_figures.sh [SARVOLI]   (default build/release/app/sarvoli)
set -eu
sarvoli="${1:-build/release/app/sarvoli}"
idle="${IDLE_SECONDS:-20}"
command -v xvfb-run >/dev/null 2>&1 || { echo "window_figures: xvfb-run is needed" >&2; exit 1; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

# Runs the game in a 1280 x 720 window (or on a screen of `screen`) with driver commands from standard
# input; only `stats` answers are kept, one per line. usage: play NAME [FLAGS]
screen=1280x720
play() {
    name="$1"
    shift
    xvfb-run -a -s "-screen 0 ${screen}x24" "$sarvoli" --drive --seed 1 --data-dir "$folder/data-$name" "$@" \
        2>"$folder/log-$name" | grep '"cpuSeconds"' || { cat "$folder/log-$name" >&2; exit 1; }
}
field() { printf '%s\n' "$1" | sed -n "s/.*\"$2\":\([0-9.]*\).*/\1/p"; }
# The longest frame's processor time on the main thread (the work less the time others held the processor).
cpu_worst() { printf '%s\n' "$1" | sed -n 's/.*"frameCpuMs":{[^}]*"worst":\([0-9.]*\).*/\1/p'; }

grid=/MenuScreen/Canvas/LevelPanel/LevelScroll/LevelGrid
# The privacy question pops in over the title: it is answered once it stands.
answers="$(printf '%s\n' stats "wait //StartButton 30" "seconds 1" "tap //AgreeButton" "seconds 1" \
    "tap //NoticeManager/DialogBox/Panel/No" stats "seconds $idle" stats \
    "tap //StartButton" "wait /MenuScreen/Canvas/MenuTutorial/Page0/SkipButton 10" \
    "tap /MenuScreen/Canvas/MenuTutorial/Page0/SkipButton" "seconds 1" stats "seconds $idle" stats \
    "tap $grid/Level01" "wait //TutorialPanel/SkipButton 10" "tap //TutorialPanel/SkipButton" \
    "seconds 10" stats "seconds $idle" stats quit | play tour)"

line() { printf '%s\n' "$answers" | sed -n "$1p"; }
share() {  # per cent of one core between two answers, over `idle` seconds
    awk -v a="$(field "$(line "$1")" cpuSeconds)" -v b="$(field "$(line "$2")" cpuSeconds)" -v s="$idle" \
        'BEGIN { printf "%.1f", 100 * (b - a) / s }'
}
echo "title screen idle: $(share 2 3) % of one core over $idle s"
echo "menu idle:         $(share 4 5) % of one core over $idle s"
echo "level 1 in play:   $(share 6 7) % of one core over $idle s"
worst=0
cpu=0
slow=0
held=0
for n in 1 2 3 4 5 6; do
    worst="$(awk -v a="$worst" -v b="$(field "$(line "$n")" worst)" 'BEGIN { print (b > a ? b : a) }')"
    cpu="$(awk -v a="$cpu" -v b="$(cpu_worst "$(line "$n")")" 'BEGIN { print (b > a ? b : a) }')"
    slow=$((slow + $(field "$(line "$n")" framesOver33ms)))
    held=$((held + $(field "$(line "$n")" framesHeldBack)))
done
echo "start-up through the first 10 s of level 1: worst frame $worst ms ($cpu ms of the main thread's" \
    "processor time), $slow frames over 33.3 ms, $held frames held back"
echo "start-up to the title: $(field "$(line 2)" cpuSeconds) s of CPU"

owned="$(printf '%s\n' "wait //StartButton 30" "tap //StartButton" \
    "wait /MenuScreen/Canvas/MenuTutorial/Page0/SkipButton 10" "tap /MenuScreen/Canvas/MenuTutorial/Page0/SkipButton" \
    "seconds 1" stats "seconds $idle" stats quit |
    play owned --profile owned-all)"
awk -v a="$(field "$(printf '%s\n' "$owned" | sed -n 1p)" cpuSeconds)" \
    -v b="$(field "$(printf '%s\n' "$owned" | sed -n 2p)" cpuSeconds)" -v s="$idle" \
    'BEGIN { printf "menu idle, every item owned: %.1f %% of one core over %s s\n", 100 * (b - a) / s, s }'

whole="$(printf '%s\n' "wait //TutorialPanel/SkipButton 30" "tap //TutorialPanel/SkipButton" \
    "seconds 140" stats quit | play level --level 1)"
echo "a whole level 1: peak resident memory $(field "$whole" peakResidentMB) MB, textures at most" \
    "$(field "$whole" peak) MB, worst frame $(field "$whole" worst) ms"

screen=1920x1080
full="$(printf '%s\n' "wait //TutorialPanel/SkipButton 30" "key fullscreen" "tap //TutorialPanel/SkipButton" \
    "seconds 10" stats "seconds $idle" stats quit | play full --level 1)"
awk -v a="$(field "$(printf '%s\n' "$full" | sed -n 1p)" cpuSeconds)" \
    -v b="$(field "$(printf '%s\n' "$full" | sed -n 2p)" cpuSeconds)" -v s="$idle" \
    'BEGIN { printf "level 1 in play, 1920 x 1080 full screen: %.1f %% of one core over %s s\n", 100 * (b - a) / s, s }'
