#!/bin/sh
# Draws the store screenshot: a headless run of level 5 with every topping owned, the tutorial skipped, a
# few seconds in, when two customers wait with their orders. The same picture on every build.
# usage: take_screenshot.sh SARVOLI PNG
set -eu
sarvoli="$1"
picture="$2"
answers="$(printf 'frames 30\ntap /Gameplay/HudOverlay/TutorialPanel/SkipButton\nframes 450\nscreenshot %s\nquit\n' \
    "$picture" | SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    "$sarvoli" --headless --drive --skip-intro --level 5 --profile owned-all 2>/dev/null)"
if printf '%s\n' "$answers" | grep -q '"ok":false'; then
    echo "take_screenshot: the game refused a step: $answers" >&2
    exit 1
fi
[ -s "$picture" ] || { echo "take_screenshot: no picture written" >&2; exit 1; }
