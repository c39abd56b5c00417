#!/bin/sh
# Hostile files never stop or hang the program. A broken asset file (a number too large, nesting 100,000
# deep, a named pipe under its name, a value holding a newline) ends the start with one line on standard
# error and exit code 1; a broken stored settings file or save file starts the game afresh with the file kept
# aside and the player told; a value out of its field's range is refused alone; a reminder text cannot forge
# a line of `--notifications`: usage: hostile_files.sh SARVOLI ASSET_DIR
set -eu
sarvoli="$1"
assets="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "hostile_files: $1" >&2; exit 1; }
export LC_ALL=C  # the player's language is English
deep="$(head -c 100000 /dev/zero | tr '\0' '[')"

# Puts hostile content $2 ("huge", "deep", "pipe") under the name $1.
place() {
  rm -rf "$1"
  case "$2" in
    huge) printf '{"huge": 1e400}' >"$1" ;;
    deep) printf '{"deep": %s}' "$deep" >"$1" ;;
    pipe) mkfifo "$1" ;;
  esac
}

for file in catalogue.json texts.json screens.json level.json customers.json counter.json levels.json; do
  for kind in huge deep pipe; do
    rm -rf "$work/assets" && cp -R "$assets" "$work/assets"
    place "$work/assets/$file" "$kind"
    status=0
    timeout 20 "$sarvoli" --headless --assets "$work/assets" --frames 1 2>"$work/err" >/dev/null || status=$?
    [ "$status" -eq 1 ] || fail "$file ($kind): exit code $status, expected 1"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$file ($kind): not one line: $(head -c 300 "$work/err")"
    grep -q "^sarvoli: cannot start the game: $work/assets/$file" "$work/err" ||
      fail "$file ($kind): the line does not name the file: $(head -c 300 "$work/err")"
  done
done

# A value holding a newline (or any control character) is quoted escaped and cut: one line still.
rm -rf "$work/assets" && cp -R "$assets" "$work/assets"
sed '0,/"shirt": "[^"]*"/s//"shirt": "#3F\\nsarvoli: a forged second line\\u001b[2J"/' "$assets/customers.json" \
  >"$work/assets/customers.json"
status=0
timeout 20 "$sarvoli" --headless --assets "$work/assets" --frames 1 2>"$work/err" >/dev/null || status=$?
[ "$status" -eq 1 ] || fail "customers.json (newline): exit code $status, expected 1"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "customers.json (newline): not one line: $(head -c 300 "$work/err")"
grep -qF '"#3F\nsarvoli: a forged second line\u001b[2J"' "$work/err" ||
  fail "customers.json (newline): the value is not quoted escaped: $(head -c 300 "$work/err")"

# Runs the game on data folder $1 through its title screen; prints the driver's answers.
run_game() {
  printf 'seconds 8\ntree\nquit\n' |
    timeout 60 "$sarvoli" --headless --drive --skip-intro --data-dir "$1" 2>/dev/null
}

for kind in huge deep pipe; do
  data="$work/data-settings-$kind"
  mkdir -p "$data"
  place "$data/settings.json" "$kind"
  answers="$(run_game "$data")" || fail "settings ($kind): the game did not run to its end"
  [ -e "$data/settings.json.corrupt" ] || fail "settings ($kind): the bad file was not kept aside"
  printf '%s\n' "$answers" | grep -q 'Your stored settings were damaged' ||
    fail "settings ($kind): the player was not told"

  data="$work/data-save-$kind"
  mkdir -p "$data"
  place "$data/savedata.dat" "$kind"
  answers="$(run_game "$data")" || fail "save ($kind): the game did not run to its end"
  ls "$data" | grep -q '^savedata.dat.corrupt-' || fail "save ($kind): the bad file was not kept aside"
  printf '%s\n' "$answers" | grep -q 'Your saved progress was damaged' || fail "save ($kind): the player was not told"
done
# The reminder schedule is outside input too: `--notifications` shows a text's newline and tab escaped, so
# the listing keeps one line per notification and its four columns.
data="$work/data-notifications"
mkdir -p "$data"
printf '{"scheduled": [{"channel": "mirot_reminder", "title": "Sar\\tvoli", "fireTime": "2026-12-23T10:30:00",
  "text": "Bowls\\n2026-12-24T00:00:00\\tforged"}]}' >"$data/notifications.json"
listed="$("$sarvoli" --notifications --data-dir "$data")" || fail "notifications: the listing failed"
expected="$(printf '2026-12-23T10:30:00\tmirot_reminder\tSar\\tvoli\tBowls\\n2026-12-24T00:00:00\\tforged')"
[ "$listed" = "$expected" ] || fail "notifications: not one escaped line: $listed"

# CBOR integers reach down to -2^64: money -18446744073709451616 is out of its range like any other number
# (it once wrapped round to 100000), and the rest of the record loads.
data="$work/data-save-below-int64"
mkdir -p "$data"
printf '\242\145money\073\377\377\377\377\377\376\171\137\145token\007' >"$data/savedata.dat"
answers="$(printf 'seconds 3\nstate\nquit\n' |
  timeout 60 "$sarvoli" --headless --drive --skip-intro --data-dir "$data" 2>/dev/null)" ||
  fail "save (below int64): the game did not run to its end"
printf '%s\n' "$answers" | grep -q '"money":0,"token":7' ||
  fail "save (below int64): money was not refused alone: $(printf '%s\n' "$answers" | grep -o '"wallet":{[^}]*}')"
echo "hostile_files: every hostile file was survived"
