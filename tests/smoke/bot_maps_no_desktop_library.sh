#!/bin/sh
# A headless bot run draws nothing and goes online nowhere, so it never maps SDL, its satellites, X11 or
# libcurl: they are opened on the first call into them. The dynamic loader's own account of the files it
# opened shows it.
# usage: bot_maps_no_desktop_library.sh SARVOLI
set -eu
sarvoli="$1"
fail() { echo "bot_maps_no_desktop_library: $1" >&2; exit 1; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

LD_DEBUG=files LD_DEBUG_OUTPUT="$folder/loader" "$sarvoli" --headless --bot --level 1 >"$folder/out" 2>&1 ||
    fail "the bot run failed: $(cat "$folder/out")"
grep -q '"stars"' "$folder/out" || fail "the bot run gave no result line: $(cat "$folder/out")"
cat "$folder"/loader.* >"$folder/opened"
grep -q "file=libfmt" "$folder/opened" || fail "the loader's account of its files is missing"
if grep -E "file=lib(SDL2|X11|curl)" "$folder/opened" >"$folder/desktop"; then
    fail "the bot run opened $(awk '{print $2}' "$folder/desktop" | sort -u | tr '\n' ' ')"
fi
