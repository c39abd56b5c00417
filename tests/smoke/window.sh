#!/bin/sh
# The gallery runs in a real window under a virtual display, and the driver works there too:
# usage: window.sh SARVOLI. Skipped (77) where xvfb-run is not installed.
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
