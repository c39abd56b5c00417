#!/bin/sh
# The balance report and the campaign played as a skill: without --skill the files are what they always
# were (no skill named, no star counts); with it they name the skill and count every level played by the
# stars it earned.
# usage: skill_reports.sh SARVOLI
set -eu
sarvoli="$1"
fail() { echo "skill_reports: $1" >&2; exit 1; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

# The sum of the counts in the file's top-level "stars" block.
counted() {
    awk '/^ "stars": \{/ { inside = 1; next }
         inside && /^ \}/ { inside = 0 }
         inside && match($0, /"[0-3]": [0-9]+/) { split(substr($0, RSTART, RLENGTH), part, ": "); sum += part[2] }
         END { print sum + 0 }' "$1"
}

# name|flags|levels played (levels × runs × profiles)
for case in "balance|--balance --levels 1-2 --runs 2|8" "campaign|--campaign --levels 1-3 --runs 2|6"; do
    name="${case%%|*}"
    rest="${case#*|}"
    flags="${rest%%|*}"
    played="${rest#*|}"
    # shellcheck disable=SC2086 # the flags are words
    "$sarvoli" --headless $flags --seed 1 --out "$folder/plain-$name" >/dev/null || fail "$name: the plain run failed"
    # shellcheck disable=SC2086
    printed="$("$sarvoli" --headless $flags --seed 1 --skill casual --out "$folder/casual-$name")" \
        || fail "$name: the casual run failed"
    plain="$folder/plain-$name/$name.json"
    casual="$folder/casual-$name/$name.json"
    if grep -q '^ "skill"\|^ "stars"' "$plain"; then fail "$name: a report without --skill names a skill"; fi
    grep -q '^ "skill": "casual"' "$casual" || fail "$name: the report does not name the skill"
    [ "$(counted "$casual")" -eq "$played" ] || fail "$name: $(counted "$casual") levels counted, not $played"
    printf '%s\n' "$printed" | grep -q 'played as casual' || fail "$name: the summary does not name the skill"
done
