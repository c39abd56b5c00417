#!/bin/sh
# The automation driver answers every line of its input with one JSON line on standard output and nothing
# else, bad commands, blank lines and comments included: usage: driver_answers.sh SARVOLI
set -eu
sarvoli="$1"
answers="$(printf 'frames 30\nclock\nget /NoSuchScene/X\nbogus\n\n   \r\n# a note\nquit\n' |
    "$sarvoli" --headless --drive 2>/dev/null)"
printf '%s\n' "$answers"
fail() { echo "driver_answers: $1" >&2; exit 1; }
[ "$(printf '%s\n' "$answers" | wc -l)" -eq 8 ] || fail "expected 8 answer lines, one for every line"
line() { printf '%s\n' "$answers" | sed -n "$1p"; }
line 1 | grep -q '"frame":30' || fail "frames 30 did not end at frame 30"
line 2 | grep -q '"now":"2026-01-01T10:00:01"' || fail "the headless clock did not move by 30 frames"
for n in 1 2 7 8; do line "$n" | grep -q '"ok":true' || fail "answer $n is not ok"; done
for n in 3 4 5 6; do line "$n" | grep -q '"ok":false' || fail "answer $n should be an error"; done
line 4 | grep -q "unknown command 'bogus'" || fail "the unknown command is not named"
for n in 5 6; do line "$n" | grep -q '"error":"empty command"' || fail "blank line $n is not an empty command"; done
