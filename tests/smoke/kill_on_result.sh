#!/bin/sh
# A level played to its result screen, then a focus loss, then the program is killed (SIGKILL) as a phone
# kills a game in the background: the next start on the same data folder has the level's result, its
# unlock and the tutorials done. The driver's quit saves nothing, so only the focus loss can have saved.
# usage: kill_on_result.sh SARVOLI
set -eu
sarvoli="$1"
fail() { echo "kill_on_result: $1" >&2; exit 1; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mkfifo "$folder/commands"

"$sarvoli" --headless --drive --skip-intro --seed 1 --data-dir "$folder/data" <"$folder/commands" \
    >"$folder/answers" 2>/dev/null &
game=$!
exec 3>"$folder/commands"
grid=/MenuScreen/Canvas/LevelPanel/LevelScroll/LevelGrid
skip=/MenuScreen/Canvas/MenuTutorial/Page0/SkipButton
printf 'seconds 6\ntap //AgreeButton\nseconds 1\ntap //NoticeManager/DialogBox/Panel/No\ntap //StartButton\nwait %s\ntap %s\nwait %s/Level01\ntap %s/Level01\n' \
    "$skip" "$skip" "$grid" "$grid" >&3
printf 'wait //TutorialPanel/SkipButton\ntap //TutorialPanel/SkipButton\nseconds 200\nstate\nfocus lost\nframes 2\n' >&3
waited=0
until [ "$(wc -l <"$folder/answers")" -ge 15 ]; do
    [ "$waited" -lt 600 ] || fail "the game did not answer all commands"
    sleep 0.1
    waited=$((waited + 1))
done
kill -9 "$game"
wait "$game" 2>/dev/null || true
exec 3>&-
grep -q '"ok":false' "$folder/answers" && { cat "$folder/answers" >&2; fail "a command failed"; }
result="$(sed -n 13p "$folder/answers")"
printf '%s\n' "$result"
printf '%s\n' "$result" | grep -q '"gameState":"END"' || fail "the level did not reach its result"
printf '%s\n' "$result" | grep -q '"levelFinished":2' || fail "the result did not unlock level 2"

# With the tour done and no video watched, the menu may put up its bonus-stage offer (in about 65 of 100
# visits); "Later" declines it, and is a harmless refusal on a visit without it.
again="$(printf 'seconds 6\nstate\ntap //StartButton\nwait %s/Level01\ntap //LaterButton\nget /MenuScreen/Canvas/MenuTutorial\ntap %s/Level01\nseconds 5\nstate\nquit\n' \
    "$grid" "$grid" | "$sarvoli" --headless --drive --skip-intro --seed 1 --data-dir "$folder/data" 2>/dev/null)"
printf '%s\n' "$again"
line() { printf '%s\n' "$again" | sed -n "$1p"; }
wallet() { printf '%s\n' "$1" | grep -o '"wallet":{[^}]*}'; }
[ "$(wallet "$(line 2)")" = "$(wallet "$result")" ] || fail "the wallet of the result was not kept"
line 2 | grep -q '"stars":{"Level01":0}' || fail "the level's stars were not kept"
line 6 | grep -q '"active":false' || fail "the menu tutorial came back"
line 9 | grep -q '"gameState":"GAMEPLAY"' || fail "the level tutorial came back"
