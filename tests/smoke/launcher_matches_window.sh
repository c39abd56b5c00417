#!/bin/sh
# A launcher finds the game's window by its class: the window's WM_CLASS is the desktop entry's name and
# its StartupWMClass. usage: launcher_matches_window.sh SARVOLI DESKTOP_ENTRY. Skipped (77) without
# xvfb-run, xdotool and xprop.
set -eu
sarvoli="$1"
entry="$2"
for tool in xvfb-run xdotool xprop; do
    command -v "$tool" >/dev/null 2>&1 || exit 77
done
fail() { echo "launcher_matches_window: $1" >&2; exit 1; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

id="$(basename "$entry" .desktop)"
grep -qx "StartupWMClass=$id" "$entry" || fail "the desktop entry's StartupWMClass is not $id"
# In the virtual display: start the game, read its window's class once the window is up, then close it.
cat >"$folder/look.sh" <<'LOOK'
"$1" --skip-intro --data-dir "$2/data" 2>/dev/null &
game=$!
window="$(timeout 20 xdotool search --sync --name '^Sarvoli$' | head -n 1)"
xprop -id "$window" WM_CLASS >"$2/class"
kill -TERM "$game"
wait "$game"
LOOK
xvfb-run -a sh "$folder/look.sh" "$sarvoli" "$folder" || fail "the game did not start and end cleanly"
grep -qx "WM_CLASS(STRING) = \"$id\", \"$id\"" "$folder/class" || fail "the window's class is $(cat "$folder/class")"
