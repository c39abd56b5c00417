#!/bin/sh
# The program's own services in the data folder: the quit question's "Yes" ends the program with the reminder
# scheduled half an hour ahead, which `--notifications` lists, and a finished level appends its analytics
# event to analytics.jsonl, which a full file (1 MiB) first leaves as analytics.1.jsonl, replacing the
# one kept before. usage: reminder_and_analytics.sh SARVOLI
set -eu
sarvoli="$1"
fail() { echo "reminder_and_analytics: $1" >&2; exit 1; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
export LC_ALL=C

"$sarvoli" --notifications --data-dir "$folder" | grep -qx 'no notification is scheduled' \
    || fail "a new data folder lists a notification"
# A new player answers the privacy question (while it is up it takes the back key), then is asked whether
# to look for a cloud save; the answer here is no.
printf 'seconds 1\ntap //AgreeButton\nseconds 1\ntap //DialogBox/Panel/No\nclock set 2026-12-23T10:00:00\nkey back\nframes 2\ntap //DialogBox/Panel/Yes\nframes 5\n' \
    | "$sarvoli" --headless --drive --skip-intro --data-dir "$folder" >/dev/null 2>&1 \
    || fail "the program did not end cleanly after Yes"
listed="$("$sarvoli" --notifications --data-dir "$folder")"
printf '%s\n' "$listed"
expected="$(printf '2026-12-23T10:30:00\tmirot_reminder\tSarvoli\tBowls are cleaned, Mirot is now open for business!')"
[ "$listed" = "$expected" ] || fail "the reminder is not listed for 10:30"

play_level() {
    printf 'seconds 1\ntap //SkipButton\nseconds 200\nquit\n' \
        | "$sarvoli" --headless --drive --skip-intro --level 1 --data-dir "$folder" >/dev/null 2>&1
    [ "$(wc -l < "$folder/analytics.jsonl")" -eq 1 ] || fail "a finished level did not append one analytics line"
    grep -q '^{"event":"Level Completed","parameters":{"customers":[0-9]*,"levelnumber":1,"lost":[0-9]*,"money":-*[0-9]*,"stars":[0-3]}}$' \
        "$folder/analytics.jsonl" || fail "the analytics line is not the level's event: $(cat "$folder/analytics.jsonl")"
}
play_level
head -c 1048576 /dev/zero | tr '\0' 'x' >"$folder/analytics.jsonl"
cp "$folder/analytics.jsonl" "$folder/full"
echo 'an older file' >"$folder/analytics.1.jsonl"
play_level
cmp -s "$folder/full" "$folder/analytics.1.jsonl" || fail "the full file was not kept as analytics.1.jsonl"
