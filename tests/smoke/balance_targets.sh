#!/bin/sh
# The balance the game is tuned to, played as people play it: the campaign of levels 1-100, a new player
# shopping between levels, 5 minutes away between levels, seeds 1-5, once per skill. Each skill's figures
# (campaign.json's "figures") must meet the targets below, so that a change of prices, thresholds, waits or
# rules cannot move the game away from them without this test saying which target it broke.
# usage: balance_targets.sh SARVOLI
set -eu
sarvoli="$1"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
failures=0

# The number NAME of the "figures" block of FILE.
figure() {
    awk -v name="\"$1\":" '/^ "figures": \{/ { inside = 1; next }
        inside && /^ \}/ { inside = 0 }
        inside && $1 == name { value = $2; sub(/,$/, "", value); print value; exit }' "$2"
}

# check SKILL DESCRIPTION AWK-CONDITION: the condition reads the figures by name.
check() {
    report="$folder/$1/campaign.json"
    values=""
    for name in played campaigns zeroStars threeStarShare levelOneThreeStars fewestLevelsWithAStar \
        largestMarginJump firstSpanWithoutDelivery fewestGemsWon medianLevelMoney meanWheelPrize \
        livesShareOfWheel; do
        values="$values -v $name=$(figure "$name" "$report")"
    done
    # shellcheck disable=SC2086 # the assignments are words
    if ! awk $values "BEGIN { exit !($3) }"; then
        echo "balance_targets: $1: $2 ($(tr -d '\n' <"$report" | sed 's/.*"figures": //'))" >&2
        failures=$((failures + 1))
    fi
}

for skill in machine quick casual; do
    "$sarvoli" --headless --campaign --levels 1-100 --seed 1 --runs 5 --minutes-between 5 --skill "$skill" \
        --out "$folder/$skill" >/dev/null 2>&1 || { echo "balance_targets: the $skill campaign failed" >&2; exit 1; }
done

check machine "three stars on at least 95 % of levels" "threeStarShare >= 0.95"
check quick "at least one star on every level" "zeroStars == 0"
check quick "three stars on 60-80 % of levels" "threeStarShare >= 0.60 && threeStarShare <= 0.80"
check quick "no margin over three stars jumps by more than 15 % of the threshold" "largestMarginJump <= 0.15"
check quick "a delivery in every ten levels up to level 85" "firstSpanWithoutDelivery == 0"
check quick "at least 30 gems won" "fewestGemsWon >= 30"
check quick "a wheel prize worth at least 10 % of the median level" "meanWheelPrize >= 0.10 * medianLevelMoney"
check quick "lives on at most 20 % of the wheel" "livesShareOfWheel <= 0.20"
check casual "three stars on level 1" "levelOneThreeStars == campaigns"
check casual "at least one star on 95 levels or more" "fewestLevelsWithAStar >= 95"
check casual "three stars on 20-45 % of levels" "threeStarShare >= 0.20 && threeStarShare <= 0.45"
[ "$failures" -eq 0 ]
