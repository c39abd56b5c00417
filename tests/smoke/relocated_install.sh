#!/bin/sh
# An install works wherever its prefix ends up: install into one folder, move it, and the installed game
# starts from its new place and finds its data files there. A copy of the program without its data files
# stops with one line naming where it looked.
# usage: relocated_install.sh BUILD_FOLDER
set -eu
build="$1"
fail() { echo "relocated_install: $1" >&2; exit 1; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

cmake --install "$build" --prefix "$folder/first" >/dev/null || fail "cmake --install failed"
mv "$folder/first" "$folder/moved"
"$folder/moved/games/sarvoli" --headless --frames 60 2>"$folder/moved.err" ||
    fail "the moved install did not run: $(cat "$folder/moved.err")"

mkdir "$folder/alone"
cp "$folder/moved/games/sarvoli" "$folder/alone/sarvoli"
status=0
"$folder/alone/sarvoli" --headless --frames 60 2>"$folder/alone.err" || status=$?
[ "$status" -eq 1 ] || fail "without assets the exit code was $status, not 1"
[ "$(wc -l <"$folder/alone.err")" -eq 1 ] || fail "without assets: not one line: $(cat "$folder/alone.err")"
grep -q "looked in $folder/alone/assets and $folder/share/games/sarvoli/assets" "$folder/alone.err" ||
    fail "the error does not name where it looked: $(cat "$folder/alone.err")"
