#!/bin/sh
# Two copies of the game on one data folder would save over each other's progress. While one copy runs, a
# second one on the same folder says so on standard error and exits 1 without writing anything, even when
# asked to store settings, and in a window it also shows the message in a window of its own (under a virtual
# display, where xvfb-run, xdotool and xwininfo are there); the first copy's progress survives.
# usage: one_game_per_folder.sh SARVOLI
set -eu
fail() { echo "one_game_per_folder: $1" >&2; exit 1; }

# Inside a virtual display: a second copy in a window shows its message in a window of its own, which
# Return closes; then it exits 1. usage: --window SARVOLI DATA ERR
if [ "${1:-}" = "--window" ]; then
    # X11 leaves small leak reports inside system libraries.
    ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$2" --data-dir "$3" 2>"$4" &
    second=$!
    waited=0
    # xwininfo, not xdotool, for the name: SDL names the window in a type xdotool does not read.
    until message="$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Sarvoli".*/\1/p')" &&
        [ -n "$message" ]; do
        [ "$waited" -lt 100 ] || { kill "$second"; fail "the window copy showed no message"; }
        sleep 0.1
        waited=$((waited + 1))
    done
    xdotool key --window "$(printf '%s\n' "$message" | head -n 1)" Return 2>/dev/null
    status=0
    wait "$second" || status=$?
    [ "$status" -eq 1 ] || fail "the window copy exited with $status after its message, not 1"
    exit 0
fi
sarvoli="$1"
work="$(mktemp -d)"
first=""
trap '[ -z "$first" ] || kill "$first" 2>/dev/null; rm -rf "$work"' EXIT
data="$work/data"
mkdir "$data"

# What the folder holds, to the byte and to the second.
snapshot() {
    (cd "$data" && find . -type f | sort | while read -r file; do
        printf '%s %s %s\n' "$file" "$(stat -c '%s %Y' "$file")" "$(cksum <"$file")"
    done)
}

# Waits until the first copy has given $1 answers.
answered() {
    waited=0
    until [ "$(grep -c . "$work/answers")" -ge "$1" ]; do
        [ "$waited" -lt 600 ] || fail "the first copy gave $(grep -c . "$work/answers") answers, not $1"
        sleep 0.1
        waited=$((waited + 1))
    done
}

# The first copy finishes level 1 and saves on a focus loss, then waits for more commands.
mkfifo "$work/commands"
"$sarvoli" --headless --drive --skip-intro --level 1 --data-dir "$data" <"$work/commands" \
    >"$work/answers" 2>/dev/null &
first=$!
exec 3>"$work/commands"
printf 'seconds 1\ntap //SkipButton\nseconds 200\nfocus lost\nframes 2\nstate\n' >&3
answered 6
sed -n 6p "$work/answers" | grep -q '"levelFinished":2' || fail "the first copy did not finish level 1"
[ -f "$data/savedata.dat" ] || fail "the first copy did not save"
before="$(snapshot)"

for case in "--headless --drive" "--headless --drive --accessibility relaxed" "--headless --level 1 --frames 30"; do
    status=0
    # shellcheck disable=SC2086 # the case is a list of flags
    printf 'seconds 8\nfocus lost\nframes 2\nquit\n' | "$sarvoli" $case --data-dir "$data" >/dev/null \
        2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "$case: the second copy exited with $status, not 1"
    grep -q '^Sarvoli is already running with this data folder' "$work/err" ||
        fail "$case: the second copy did not say why: $(cat "$work/err")"
    [ "$(snapshot)" = "$before" ] || fail "$case: the second copy changed the folder"
done

if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null && command -v xwininfo >/dev/null; then
    timeout 60 xvfb-run -a sh "$0" --window "$sarvoli" "$data" "$work/err" || fail "the window copy failed"
    grep -q '^Sarvoli is already running with this data folder' "$work/err" ||
        fail "the window copy did not say why: $(cat "$work/err")"
    [ "$(snapshot)" = "$before" ] || fail "the window copy changed the folder"
fi

printf 'quit\n' >&3
exec 3>&-
wait "$first" || fail "the first copy did not end cleanly"
first=""
answers="$(printf 'seconds 1\nstate\nquit\n' | "$sarvoli" --headless --drive --skip-intro --data-dir "$data" 2>/dev/null)"
printf '%s\n' "$answers" | sed -n 2p | grep -q '"levelFinished":2' || fail "the first copy's progress was lost"
echo "one_game_per_folder: the second copy stayed off the folder"
