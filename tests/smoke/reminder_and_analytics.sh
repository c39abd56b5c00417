#!/bin/sh
# The program's own services in the data folder: the quit question's "Yes" ends the program with the reminder
# scheduled half an hour ahead, which `--notifications` lists, and a finished level appends its analytics
# event to analytics.jsonl. usage: reminder_and_analytics.sh SARVOLI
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

printf 'seconds 1\ntap //SkipButton\nseconds 200\nquit\n' \
    | "$sarvoli" --headless --drive --skip-intro --level 1 --data-dir "$folder" >/dev/null 2>&1
[ "$(wc -l < "$folder/analytics.jsonl")" -eq 1 ] || fail "a finished level did not append one analytics line"
grep -q '^{"event":"Level Completed","parameters":{"customers":[0-9]*,"levelnumber":1,"lost":[0-9]*,"money":-*[0-9]*,"stars":[0-3]}}$' \
    "$folder/analytics.jsonl" || fail "the analytics line is not the level's event: $(cat "$folder/analytics.jsonl")"
