#!/bin/sh
# The driver's documented example shows what the program answers: its command, run on this build, prints
# exactly the answers printed below it. usage: driver_example.sh SARVOLI DRIVER_MD
set -eu
sarvoli="$1"
page="$2"
fail() { echo "driver_example: $1" >&2; exit 1; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

# The example's two code blocks: the command (two lines) and the answers.
awk '/^Example: a new player/ { found = 1 }
     found && /^```/ { block++; next }
     found && block == 1 { print > "'"$folder/command"'" }
     found && block == 3 { print > "'"$folder/expected"'" }
     block == 4 { exit }' "$page"
[ -s "$folder/command" ] && [ -s "$folder/expected" ] || fail "$page has no driver example"
sed -e 's|\./scripts/play\.sh|"$sarvoli"|' "$folder/command" >"$folder/command.sh"
sarvoli="$sarvoli" sh -c ". '$folder/command.sh'" >"$folder/answers" 2>/dev/null || fail "the example failed"
diff "$folder/expected" "$folder/answers" >&2 || fail "$page shows other answers than the program gives"
