#!/bin/sh
# A script plays a level through the automation driver: it taps the counter's buttons, drags a bowl onto
# a customer by path and reads the level's state: usage: level_by_driver.sh SARVOLI
set -eu
sarvoli="$1"
fail() { echo "level_by_driver: $1" >&2; exit 1; }
start='seconds 1\ntap //TutorialPanel/SkipButton\nseconds 6\n'

# The same seed gives the same customers, so a first run tells the second whom to serve.
customer="$(printf "${start}tree /Gameplay\nquit\n" | "$sarvoli" --headless --drive --skip-intro --level 1 --seed 3 \
    2>/dev/null | grep -o '"path":"/Gameplay/Customer_[^"/]*"' | head -n 1 | cut -d'"' -f4)"
[ -n "$customer" ] || fail "no customer came to the counter"

answers="$(printf "${start}tap //BowlButton\ntap //Button_Kerupuk\nstate\ndrag /Gameplay/Bowl#0 %s\nframes 30\nstate\nquit\n" \
    "$customer" | "$sarvoli" --headless --drive --skip-intro --level 1 --seed 3 2>/dev/null)"
printf '%s\n' "$answers"
line() { printf '%s\n' "$answers" | sed -n "$1p"; }
[ "$(printf '%s\n' "$answers" | grep -c '"ok":true')" -eq 10 ] || fail "a command failed"
line 6 | grep -q '"currentMirot":1' || fail "the bowl button put no bowl on the counter"
line 6 | grep -q '"Kerupuk":5' || fail "the topping button did not use a portion"
for field in gameState money timer customerServed customerLose comboCount comboActive moneyRatio stocks; do
    line 9 | grep -q "\"$field\":" || fail "state has no level field $field"
done
