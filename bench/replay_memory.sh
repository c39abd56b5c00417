#!/bin/sh
# Memory over a long loop of replays: level 1 in a 1280 x 720 window under Xvfb, played to its result and
# restarted from the result screen again and again for MINUTES minutes of real time (the player serves
# nobody, so each play lasts the level's whole time). After each play one line: the play, the minutes since
# the first one began, the resident memory now and at most, and the texture cache's bytes now and at most,
# all from the driver's `stats`.
# usage: bench/replay_memory.sh MINUTES [SARVOLI]   (default build/release/app/sarvoli)
set -eu
minutes="${1:?usage: replay_memory.sh MINUTES [SARVOLI]}"
sarvoli="${2:-build/release/app/sarvoli}"
command -v xvfb-run >/dev/null 2>&1 || { echo "replay_memory: xvfb-run is needed" >&2; exit 1; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

mkfifo "$folder/commands"
xvfb-run -a -s "-screen 0 1280x720x24" "$sarvoli" --drive --seed 1 --data-dir "$folder/data" --level 1 \
    <"$folder/commands" >"$folder/answers" 2>"$folder/log" &
game=$!
exec 3>"$folder/commands"
send() { printf '%s\n' "$@" >&3; }
field() { printf '%s\n' "$1" | sed -n "s/.*\"$2\":\([0-9.]*\).*/\1/p"; }
textures() { printf '%s\n' "$1" | sed -n "s/.*\"texturesMB\":{\"now\":\([0-9.]*\),\"peak\":\([0-9.]*\)}.*/\1 \2/p"; }

send "wait //TutorialPanel/SkipButton 30" "tap //TutorialPanel/SkipButton"
start="$(date +%s)"
play=0
echo "play minutes residentMB peakResidentMB texturesMB peakTexturesMB"
while [ $(($(date +%s) - start)) -lt $((minutes * 60)) ]; do
    play=$((play + 1))
    # The result panel pops in, then its count is skipped; a restarted level shows no tutorial.
    send "wait //ResultCanvas/Panel/RestartButton 400" "seconds 2" "tap //ResultCanvas/Panel/SkipButton" \
        "seconds 3" stats "tap //ResultCanvas/Panel/RestartButton" "seconds 3"
    until [ "$(grep -c '"cpuSeconds"' "$folder/answers")" -ge "$play" ]; do
        kill -0 "$game" 2>/dev/null || { cat "$folder/log" >&2; exit 1; }
        sleep 1
    done
    answer="$(grep '"cpuSeconds"' "$folder/answers" | sed -n "${play}p")"
    echo "$play $(awk -v s="$(($(date +%s) - start))" 'BEGIN { printf "%.1f", s / 60 }')" \
        "$(field "$answer" residentMB) $(field "$answer" peakResidentMB) $(textures "$answer")"
done
send quit
exec 3>&-
wait "$game"
