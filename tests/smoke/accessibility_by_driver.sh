#!/bin/sh
# The accessibility choices given on the command line, seen through the automation driver: at the relaxed
# pace the first customer's patience bar loses two thirds as much in three seconds (it lasts 1.5 times as
# long), and in the left-handed layout the drink button lies left of the bowl button.
# usage: accessibility_by_driver.sh SARVOLI
set -eu
sarvoli="$1"
fail() { echo "accessibility_by_driver: $1" >&2; exit 1; }
start='seconds 1\ntap //TutorialPanel/SkipButton\nseconds 6\n'
run() { "$sarvoli" --headless --drive --skip-intro --level 1 --seed 3 --accessibility "$@" 2>/dev/null; }

# The same seed brings the same customer at either pace: a first run tells where its bar is.
bar="$(printf "${start}tree /Gameplay\nquit\n" | run "" |
    grep -o '"path":"/Gameplay/Customer_[^"]*/Canvas/Frame/Bar"' | head -n 1 | cut -d'"' -f4)"
[ -n "$bar" ] || fail "no customer came to the counter"

# The fill the bar lost between two gets three seconds apart.
drop() {
    printf "${start}get %s\nseconds 3\nget %s\nquit\n" "$bar" "$bar" | run "$1" |
        grep -o '"fill":[0-9.e-]*' | cut -d: -f2 | tr '\n' ' ' | awk '{ print $1 - $2 }'
}
usual="$(drop "")"
relaxed="$(drop relaxed)"
echo "patience bar drop in 3 s: usual $usual, relaxed $relaxed"
awk -v u="$usual" -v r="$relaxed" 'BEGIN { exit !(r > 0 && u / r > 1.49 && u / r < 1.51) }' ||
    fail "the relaxed bar does not last 1.5 times as long (usual $usual, relaxed $relaxed)"

# x + w of the drink button against x of the bowl button.
rects="$(printf "${start}get //Button_Tea\nget //BowlButton\nquit\n" | run left-handed |
    grep -o '"rect":\[[^]]*\]' | cut -d'[' -f2 | tr -d ']' | tr ',' ' ')"
echo "left-handed: drink and bowl rectangles: $(echo "$rects" | tr '\n' ';')"
echo "$rects" | awk 'NR == 1 { drinkRight = $1 + $3 } NR == 2 { bowlLeft = $1 } END { exit !(drinkRight < bowlLeft) }' ||
    fail "the drink button does not lie left of the bowl button"
