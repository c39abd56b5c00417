#!/bin/sh
# `screenshot` in a headless run of the gallery writes a PNG of the frame, the same bytes on every run:
# usage: screenshot.sh SARVOLI
set -eu
sarvoli="$1"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
fail() { echo "screenshot: $1" >&2; exit 1; }
for run in 1 2; do
  answer="$(printf 'frames 45\nscreenshot %s/shot%s.png\nquit\n' "$folder" "$run" \
    | "$sarvoli" --headless --drive --gallery 2>/dev/null | sed -n 2p)"
  printf '%s\n' "$answer"
  printf '%s\n' "$answer" | grep -q '"ok":true' || fail "run $run: the screenshot command failed"
done
[ "$(head -c 4 "$folder/shot1.png" | od -An -c | tr -d ' ')" = '211PNG' ] || fail "the file is not a PNG"
[ "$(wc -c < "$folder/shot1.png")" -gt 20000 ] || fail "the picture is suspiciously small"
cmp -s "$folder/shot1.png" "$folder/shot2.png" || fail "two runs gave different pictures"
answer="$(printf 'screenshot /nonexistent/folder/shot.png\nquit\n' | "$sarvoli" --headless --drive 2>/dev/null | head -n 1)"
printf '%s\n' "$answer" | grep -q '"ok":false' || fail "an unwritable file was not refused"
answer="$(printf 'screenshot /dev/full\nquit\n' | "$sarvoli" --headless --drive 2>/dev/null | head -n 1)"
printf '%s\n' "$answer" | grep -q '"ok":false' || fail "a picture that did not fit on the disk was reported as written"
