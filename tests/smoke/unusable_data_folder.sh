#!/bin/sh
# A data folder the player cannot use is left exactly as it is. One that cannot be read (the folder, or the
# save in it: permission denied) is not a new player's: the game says the progress cannot be read and plays
# without saving. One that can be read but not written plays on the progress it holds, says that nothing
# will be saved, and saves nothing. Permissions do not stop root, so as root the game runs as `nobody`.
# usage: unusable_data_folder.sh SARVOLI. Skipped (77) as root without setpriv.
set -eu
sarvoli="$1"
fail() { echo "unusable_data_folder: $1" >&2; exit 1; }
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || exit 77
    as_player() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
else
    as_player() { "$@"; }
fi
work="$(mktemp -d)"
trap 'chmod -R u+rwX "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
data="$work/data"
export LC_ALL=C  # the player's language is English

# What the folder holds, to the byte and to the second.
snapshot() {
    (cd "$data" && find . | sort | while read -r file; do
        printf '%s %s %s\n' "$file" "$(stat -c '%s %Y %a' "$file")" "$([ -f "$file" ] && cksum <"$file")"
    done)
}

# A player who answered the privacy question and reached the menu, which saved.
printf 'seconds 6\ntap //AgreeButton\nseconds 1\ntap //DialogBox/Panel/No\nseconds 6\ntap //StartButton\nseconds 2\nquit\n' |
    "$sarvoli" --headless --drive --skip-intro --data-dir "$data" >/dev/null 2>&1
[ -f "$data/savedata.dat" ] && [ -f "$data/settings.json" ] || fail "the first run did not save"
chmod 755 "$data"
chmod 644 "$data/savedata.dat" "$data/settings.json"

# case: folder mode | save mode | what the player is told | whether the privacy question is asked again
for case in "000|644|Your saved progress cannot be read|yes" \
            "755|000|Your saved progress cannot be read|yes" \
            "555|644|Progress cannot be saved in its folder|no"; do
    folder_mode="${case%%|*}"
    rest="${case#*|}"
    save_mode="${rest%%|*}"
    rest="${rest#*|}"
    told="${rest%%|*}"
    asked="${rest#*|}"
    name="folder $folder_mode, save $save_mode"
    before="$(snapshot)"
    chmod "$save_mode" "$data/savedata.dat"
    chmod "$folder_mode" "$data"
    status=0
    answers="$(printf 'seconds 8\ntree\nstate\nfocus lost\nframes 2\nquit\n' |
        as_player "$sarvoli" --headless --drive --skip-intro --data-dir "$data" 2>/dev/null)" || status=$?
    chmod 755 "$data"
    chmod 644 "$data/savedata.dat"
    [ "$status" -eq 0 ] || fail "$name: the game exited with $status"
    printf '%s\n' "$answers" | sed -n 2p | grep -q "$told" || fail "$name: the player was not told '$told'"
    privacy=no
    printf '%s\n' "$answers" | sed -n 3p | grep -q '"panels":\["PrivacyDialog"\]' && privacy=yes
    [ "$privacy" = "$asked" ] || fail "$name: the privacy question asked: $privacy, expected $asked"
    [ "$(snapshot)" = "$before" ] || fail "$name: the folder changed"
done
echo "unusable_data_folder: every unusable folder was left as it was"
