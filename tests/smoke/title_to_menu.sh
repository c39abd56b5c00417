#!/bin/sh
# The program starts to its title screen, where a new player answers the privacy question, and the start
# button opens the menu, through the automation driver; --level opens a level straight after start-up: usage: title_to_menu.sh SARVOLI
set -eu
sarvoli="$1"
fail() { echo "title_to_menu: $1" >&2; exit 1; }
# A new player answers the privacy question, then says no to looking for a cloud save.
answers="$(printf 'seconds 6\ntree //StartButton\ntap //AgreeButton\nseconds 1\ntap //NoticeManager/DialogBox/Panel/No\ntap //StartButton\nframes 5\nstate\nquit\n' \
    | "$sarvoli" --headless --drive 2>/dev/null)"
printf '%s\n' "$answers"
line() { printf '%s\n' "$answers" | sed -n "$1p"; }
line 2 | grep -q '"path":"/TitleScreen/Canvas/StartButton"' || fail "no start button on the title screen"
line 3 | grep -q '"ok":true' || fail "no privacy question for a new player"
line 5 | grep -q '"ok":true' || fail "no cloud question once the privacy question was answered"
line 8 | grep -q '"scene":"MenuScreen"' || fail "the start button did not open the menu"
line 8 | grep -q '"wallet":{[^}]*"money":' || fail "state does not report the wallet"

level="$(printf 'seconds 2\nstate\nquit\n' | "$sarvoli" --headless --drive --skip-intro --level 1 2>/dev/null)"
printf '%s\n' "$level"
printf '%s\n' "$level" | sed -n 2p | grep -q '"scene":"Gameplay"' || fail "--level did not open the level"
