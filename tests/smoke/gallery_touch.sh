#!/bin/sh
# The gallery's dumpling follows a drag and doubles in size when two fingers pinch it to twice their
# distance, through the automation driver's fingers: usage: gallery_touch.sh SARVOLI
set -eu
sarvoli="$1"
fail() { echo "gallery_touch: $1" >&2; exit 1; }
answers="$(printf '%s\n' 'frames 5' 'get //PinchToy' 'drag //PinchToy //Picture 10' 'frames 2' 'get //PinchToy' \
    'down 0 770 262' 'frames 1' 'down 1 800 262' 'frames 2' 'move 1 830 262' 'frames 2' 'up 1' 'up 0' 'frames 3' \
    'get //PinchToy' 'quit' | "$sarvoli" --headless --gallery --drive 2>/dev/null)"
printf '%s\n' "$answers"
printf '%s\n' "$answers" | grep -q '"ok":false' && fail "a command failed"
line() { printf '%s\n' "$answers" | sed -n "$1p"; }
rect() { line "$1" | sed -n 's/.*"rect":\[\([^]]*\)\].*/\1/p'; }
# Centre x, centre y and width, rounded to whole pixels.
shape() { rect "$1" | awk -F, '{ printf "%.0f %.0f %.0f", $1 + $3 / 2, $2 + $4 / 2, $3 }'; }
[ "$(shape 2)" = "800 355 65" ] || fail "the dumpling is not where it starts: $(shape 2)"
[ "$(shape 5)" = "770 262 65" ] || fail "the dumpling did not follow the drag: $(shape 5)"
[ "$(shape 15)" = "770 262 130" ] || fail "the pinch did not double the dumpling: $(shape 15)"
