#!/bin/sh
# The designer's measurement of the bonus wheel's odds: a table row per segment and one for no prize, the
# summary line, the figures written with the command that made them into --out DIR (made where missing, and
# one "cannot write" line where it cannot be written); the flags it needs are asked for.
# usage: wheel_odds.sh SARVOLI
set -eu
sarvoli="$1"
fail() { echo "wheel_odds: $1" >&2; exit 1; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

printed="$("$sarvoli" --headless --wheel-odds --spins 64 --seed 5 --out "$folder")" || fail "the run failed"
printf '%s\n' "$printed"
[ "$(printf '%s\n' "$printed" | grep -c ' %   ')" -eq 9 ] || fail "not eight segments and no prize"
printf '%s\n' "$printed" | grep -q '^64 spins (seed 5) in ' || fail "no summary line"
grep -q '"command": "sarvoli --headless --wheel-odds --spins 64 --seed 5 --out ' "$folder/wheel_odds.json" \
    || fail "the file does not name its command"
grep -q '"spins": 64,' "$folder/wheel_odds.json" || fail "the file does not hold 64 spins"

# --out: a folder to make; a folder in the way of a file; a file past the file-size limit (as root too).
"$sarvoli" --headless --wheel-odds --spins 4 --out "$folder/new/odds" >/dev/null || fail "the new folder run failed"
[ -s "$folder/new/odds/wheel_odds.json" ] || fail "the missing --out folder was not made"
touch "$folder/file"
for case in "cannot make|$folder/file/odds|" "cannot write|$folder/new/odds|ulimit -f 0;"; do
    said="${case%%|*}"
    rest="${case#*|}"
    status=0
    # Standard error goes to a pipe, which the file-size limit does not reach.
    err="$( (eval "${rest#*|}"; "$sarvoli" --headless --wheel-odds --spins 4 --out "${rest%%|*}" 2>&1 >/dev/null) )" \
        || status=$?
    [ "$status" -eq 1 ] || fail "$said: exited with $status"
    [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$said: not one error line: $err"
    [ "$(printf '%s\n' "$err" | grep -o "$said" | wc -l)" -eq 1 ] || fail "'$said' not said once: $err"
done

status=0
"$sarvoli" --headless --wheel-odds 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "--wheel-odds without --spins exited with $status"
status=0
"$sarvoli" --wheel-odds --spins 5 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "--wheel-odds without --headless exited with $status"

# A designer who changed a segment measures the new wheel: the odds published for the old one no longer fit
# it, and the game refuses to start with them, but the measurement reads only the wheel.
cp -RL "$(dirname "$sarvoli")/assets" "$folder/changed"
sed 's/"bonusAmount": 100,/"bonusAmount": 120,/' "$folder/changed/wheel.json" >"$folder/wheel.json"
mv "$folder/wheel.json" "$folder/changed/wheel.json"
status=0
"$sarvoli" --headless --assets "$folder/changed" --frames 1 >/dev/null 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "the game started with odds measured on another wheel (exit $status)"
"$sarvoli" --headless --assets "$folder/changed" --wheel-odds --spins 4 --out "$folder/changed" >/dev/null \
    || fail "the changed wheel could not be measured"
grep -q '"bonusAmount": 120,' "$folder/changed/wheel_odds.json" || fail "the new odds do not name the new segment"
"$sarvoli" --headless --assets "$folder/changed" --frames 1 >/dev/null 2>&1 || fail "the measured wheel does not start"
