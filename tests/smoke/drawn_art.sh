#!/bin/sh
# The drawn art's picture sets: a level in a 1280 x 720 window draws from the set made for the view, the
# same level full screen on a 1920 x 1080 screen from the set made at twice its size, and a headless bot run
# opens no picture at all.
# usage: drawn_art.sh SARVOLI. Skipped (77) without xvfb-run and strace.
set -eu
sarvoli="$1"
fail() { echo "drawn_art: $1" >&2; exit 1; }
command -v xvfb-run >/dev/null 2>&1 && command -v strace >/dev/null 2>&1 || exit 77
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

# The picture set a level draws from on a SCREEN, windowed or after FULLSCREEN's key.
# usage: art_set SCREEN [key fullscreen]
art_set() {
    screen="$1"
    shift
    rm -rf "$folder/data"
    printf '%s\n' "wait //TutorialPanel/SkipButton 30" "$@" "frames 10" "tap //TutorialPanel/SkipButton" \
        "seconds 2" stats quit |
        xvfb-run -a -s "-screen 0 ${screen}x24" "$sarvoli" --drive --skip-intro --level 1 \
            --data-dir "$folder/data" 2>"$folder/log" | grep '"artSet"' |
        sed -n 's/.*"artSet":\([0-9]*\).*/\1/p'
}
[ "$(art_set 1280x720)" = 1 ] || fail "a 1280 x 720 window does not draw the view's own set: $(cat "$folder/log")"
[ "$(art_set 1920x1080 "key fullscreen")" = 2 ] ||
    fail "full screen at 1920 x 1080 does not draw the set made at twice the size: $(cat "$folder/log")"

strace -f -e trace=open,openat -o "$folder/opened" "$sarvoli" --headless --bot --level 1 --runs 1 >/dev/null 2>&1 ||
    fail "the headless bot run failed"
if grep -q '\.png"' "$folder/opened"; then
    fail "a headless bot run opened a picture: $(grep '\.png"' "$folder/opened" | head -n 3)"
fi
