#!/bin/sh
# A video driver named in SDL_VIDEODRIVER is the player's choice and needs no display server: the window
# run starts with it where neither DISPLAY nor WAYLAND_DISPLAY is set. Without one, the game says how to run.
# usage: named_video_driver.sh SARVOLI
set -eu
sarvoli="$1"
fail() { echo "named_video_driver: $1" >&2; exit 1; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$sarvoli" --skip-intro --data-dir "$folder/data" --frames 30 2>"$folder/named.err" ||
    fail "the window did not start with SDL_VIDEODRIVER=dummy: $(cat "$folder/named.err")"
[ -e "$folder/data/.lock" ] || fail "the window run did not claim its data folder"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
    "$sarvoli" --skip-intro --data-dir "$folder/data" --frames 30 2>"$folder/none.err" || status=$?
[ "$status" -eq 1 ] || fail "without a display or a driver the exit code was $status, not 1"
grep -q "SDL_VIDEODRIVER" "$folder/none.err" || fail "the refusal does not name SDL_VIDEODRIVER: $(cat "$folder/none.err")"
