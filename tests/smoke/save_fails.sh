#!/bin/sh
# A save that cannot be written is an ordinary failure: under a file-size limit (which would otherwise end
# the program with SIGXFSZ) the game runs on, keeps the previous save file and tells the player once.
# usage: save_fails.sh SARVOLI
set -eu
sarvoli="$1"
fail() { echo "save_fails: $1" >&2; exit 1; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
to_menu='seconds 6\ntap //StartButton\nwait /MenuScreen/Canvas/LevelPanel/LevelScroll/LevelGrid/Level01\nframes 10\n'

# The first run answers the privacy question; the second finds it answered.
printf "seconds 6\ntap //AgreeButton\nseconds 1\ntap //NoticeManager/DialogBox/Panel/No\n${to_menu}quit\n" | "$sarvoli" --headless --drive --skip-intro --data-dir "$folder" >/dev/null 2>&1
[ -f "$folder/savedata.dat" ] || fail "the menu did not save"
cp "$folder/savedata.dat" "$folder/before"

answers="$( (ulimit -f 0; printf "${to_menu}tree\nquit\n" \
    | "$sarvoli" --headless --drive --skip-intro --data-dir "$folder" 2>/dev/null) )" \
    || fail "the game did not survive a save past the file-size limit"
printf '%s\n' "$answers" | grep -q '"ok":false' && fail "a command failed"
printf '%s\n' "$answers" | tail -n 2 | head -n 1 | grep -q 'Progress could not be saved\|Progres tidak dapat disimpan' \
    || fail "the player was not told"
cmp -s "$folder/savedata.dat" "$folder/before" || fail "the previous save file changed"
# The save file, its copy, the stored settings and the lock file of the runs, and nothing more.
[ "$(ls -A "$folder" | wc -l)" -eq 4 ] || fail "a failed save left files behind: $(ls -A "$folder")"
