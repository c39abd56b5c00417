#!/bin/sh
# The gallery runs in a real window under a virtual display, the driver works there too, and closing the
# game's window saves. usage: window.sh SARVOLI. Skipped (77) where xvfb-run is not installed.
set -eu
sarvoli="$1"
command -v xvfb-run >/dev/null 2>&1 || exit 77
fail() { echo "window: $1" >&2; exit 1; }
xvfb-run -a "$sarvoli" --gallery --frames 30 2>/dev/null || fail "the windowed gallery did not exit cleanly"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
answers="$(printf 'frames 5\nclock advance 60\nscreenshot %s/window.png\nquit\n' "$folder" \
  | xvfb-run -a "$sarvoli" --gallery --drive 2>/dev/null)"
printf '%s\n' "$answers"
[ "$(printf '%s\n' "$answers" | grep -c '"ok":true')" -eq 4 ] || fail "a windowed driver command failed"
[ -s "$folder/window.png" ] || fail "no screenshot from the window"
# Closing the window saves the player's progress: SDL turns the SIGTERM into the window's quit event. The
# title screen has no save point of its own, so only the quit can have written the file.
mkdir "$folder/data"
xvfb-run -a timeout --preserve-status -s TERM 6 "$sarvoli" --skip-intro --data-dir "$folder/data" 2>/dev/null \
  || fail "the game did not end cleanly when its window was closed"
[ -s "$folder/data/savedata.dat" ] || fail "closing the window did not save"
