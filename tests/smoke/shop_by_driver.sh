#!/bin/sh
# A new player raises Kerupuk's stock in the shop through the automation driver: the wait is pending in
# `state`, counts down on the panel, and once the clock has moved past it the notice says so and nothing is
# pending: usage: shop_by_driver.sh SARVOLI
set -eu
sarvoli="$1"
fail() { echo "shop_by_driver: $1" >&2; exit 1; }
row=/MenuScreen/Canvas/ShopRow/ShopRowView/Items
answers="$(printf '%s\n' 'seconds 6' 'tap //AgreeButton' 'seconds 1' 'tap //NoticeManager/DialogBox/Panel/No' 'tap //StartButton' 'frames 5' \
    'tap /MenuScreen/Canvas/MenuTutorial/Page0/SkipButton' 'frames 5' \
    "tap $row/ShopItem_Kerupuk/ShopButton_Kerupuk" 'get //AmountWait' 'tap //AmountUpgrade' \
    'get //DialogBox/Panel/DialogText' 'tap //DialogBox/Panel/Yes' 'seconds 1.5' 'state' 'get //AmountText' \
    'clock advance 2' 'frames 2' 'get //Notice/Panel/NoticeText' 'state' 'quit' \
    | "$sarvoli" --headless --drive 2>/dev/null)"
printf '%s\n' "$answers"
line() { printf '%s\n' "$answers" | sed -n "$1p"; }
line 10 | grep -q '"text":"🕒 1 min"' || fail "the amount upgrade's wait is not shown before paying"
line 12 | grep -q '"text":"Do you want to upgrade Crackers?"' || fail "no purchase question"
line 15 | grep -q '"upgrades":{"Kerupuk_amount":{"due":"[^"]*","remaining":58' || fail "the upgrade is not pending"
line 15 | grep -q '"money":70' || fail "the upgrade was not paid"
line 16 | grep -q '"text":"00m : 58s"' || fail "no countdown on the panel"
line 19 | grep -q '"text":"Crackers now has a bigger stock!"' || fail "no completion notice"
line 20 | grep -q '"upgrades":{}' || fail "the upgrade is still pending"
line 20 | grep -q '"effects":\["instant chime"\]' || fail "no completion chime on the menu"
