#!/bin/sh
# The game's figures in a real window under a virtual display (Xvfb), measured the way a player runs it:
# start-up and intro, the title and the menu left alone for 20 s each, the first 10 s of level 1 and 20 s
# more of it in play, the menu of a player who owns every item left alone for 20 s, a whole level 1, the
# bonus wheel while it turns, bowl cleaning while the player rubs, a test ad on screen, and More Games
# showing 12 pictures served from this machine. Every figure comes from the driver's `stats`.
# usage: bench/window_figures.sh [SARVOLI]   (default build/release/app/sarvoli)
set -eu
sarvoli="${1:-build/release/app/sarvoli}"
idle="${IDLE_SECONDS:-20}"
command -v xvfb-run >/dev/null 2>&1 || { echo "window_figures: xvfb-run is needed" >&2; exit 1; }
folder="$(mktemp -d)"
server=""
trap '[ -z "$server" ] || kill "$server"; rm -rf "$folder"' EXIT

# Runs the game in a 1280 x 720 window (or on a screen of `screen`) with driver commands from standard
# input; only `stats` answers are kept, one per line. usage: play NAME [FLAGS]
screen=1280x720
play() {
    name="$1"
    shift
    xvfb-run -a -s "-screen 0 ${screen}x24" "$sarvoli" --drive --seed 1 --data-dir "$folder/data-$name" "$@" \
        2>"$folder/log-$name" | grep '"cpuSeconds"' || { cat "$folder/log-$name" >&2; exit 1; }
}
field() { printf '%s\n' "$1" | sed -n "s/.*\"$2\":\([0-9.]*\).*/\1/p"; }
# The longest frame's processor time on the main thread (the work less the time others held the processor).
cpu_worst() { printf '%s\n' "$1" | sed -n 's/.*"frameCpuMs":{[^}]*"worst":\([0-9.]*\).*/\1/p'; }
# A part measured between two `stats` answers: its share of one core over its SECONDS, its frames, its
# worst frame of main-thread processor time and its frames over 33.3 ms of it.
# usage: part NAME BEFORE AFTER SECONDS
part() {
    awk -v a="$(field "$2" cpuSeconds)" -v b="$(field "$3" cpuSeconds)" -v f="$(field "$3" frames)" \
        -v worst="$(cpu_worst "$3")" -v slow="$(field "$3" framesOver33msCpu)" -v name="$1" -v s="$4" \
        'BEGIN { printf "%s: %.1f %% of one core over %s s (%d frames), worst frame %s ms of processor time, %s over 33.3 ms\n",
                 name, 100 * (b - a) / s, s, f, worst, slow }'
}
# The title's privacy question answered and the menu's tour skipped, as every menu part below begins.
to_menu="wait //StartButton 30
seconds 1
tap //AgreeButton
seconds 1
tap //NoticeManager/DialogBox/Panel/No
tap //StartButton
wait /MenuScreen/Canvas/MenuTutorial/Page0/SkipButton 10
tap /MenuScreen/Canvas/MenuTutorial/Page0/SkipButton
seconds 1"

grid=/MenuScreen/Canvas/LevelPanel/LevelScroll/LevelGrid
# The privacy question pops in over the title: it is answered once it stands.
answers="$(printf '%s\n' stats "wait //StartButton 30" "seconds 1" "tap //AgreeButton" "seconds 1" \
    "tap //NoticeManager/DialogBox/Panel/No" stats "seconds $idle" stats \
    "tap //StartButton" "wait /MenuScreen/Canvas/MenuTutorial/Page0/SkipButton 10" \
    "tap /MenuScreen/Canvas/MenuTutorial/Page0/SkipButton" "seconds 1" stats "seconds $idle" stats \
    "tap $grid/Level01" "wait //TutorialPanel/SkipButton 10" "tap //TutorialPanel/SkipButton" \
    "seconds 10" stats "seconds $idle" stats quit | play tour)"

line() { printf '%s\n' "$answers" | sed -n "$1p"; }
share() {  # per cent of one core between two answers, over `idle` seconds
    awk -v a="$(field "$(line "$1")" cpuSeconds)" -v b="$(field "$(line "$2")" cpuSeconds)" -v s="$idle" \
        'BEGIN { printf "%.1f", 100 * (b - a) / s }'
}
echo "title screen idle: $(share 2 3) % of one core over $idle s"
echo "menu idle:         $(share 4 5) % of one core over $idle s"
echo "level 1 in play:   $(share 6 7) % of one core over $idle s"
worst=0
cpu=0
slow=0
held=0
for n in 1 2 3 4 5 6; do
    worst="$(awk -v a="$worst" -v b="$(field "$(line "$n")" worst)" 'BEGIN { print (b > a ? b : a) }')"
    cpu="$(awk -v a="$cpu" -v b="$(cpu_worst "$(line "$n")")" 'BEGIN { print (b > a ? b : a) }')"
    slow=$((slow + $(field "$(line "$n")" framesOver33ms)))
    held=$((held + $(field "$(line "$n")" framesHeldBack)))
done
echo "start-up through the first 10 s of level 1: worst frame $worst ms ($cpu ms of the main thread's" \
    "processor time), $slow frames over 33.3 ms, $held frames held back"
echo "start-up to the title: $(field "$(line 2)" cpuSeconds) s of CPU"

owned="$(printf '%s\n' "wait //StartButton 30" "tap //StartButton" \
    "wait /MenuScreen/Canvas/MenuTutorial/Page0/SkipButton 10" "tap /MenuScreen/Canvas/MenuTutorial/Page0/SkipButton" \
    "seconds 1" stats "seconds $idle" stats quit |
    play owned --profile owned-all)"
awk -v a="$(field "$(printf '%s\n' "$owned" | sed -n 1p)" cpuSeconds)" \
    -v b="$(field "$(printf '%s\n' "$owned" | sed -n 2p)" cpuSeconds)" -v s="$idle" \
    'BEGIN { printf "menu idle, every item owned: %.1f %% of one core over %s s\n", 100 * (b - a) / s, s }'

whole="$(printf '%s\n' "wait //TutorialPanel/SkipButton 30" "tap //TutorialPanel/SkipButton" \
    "seconds 140" stats quit | play level --level 1)"
echo "a whole level 1: peak resident memory $(field "$whole" peakResidentMB) MB, textures at most" \
    "$(field "$whole" peak) MB, worst frame $(field "$whole" worst) ms"

screen=1920x1080
full="$(printf '%s\n' "wait //TutorialPanel/SkipButton 30" "key fullscreen" "tap //TutorialPanel/SkipButton" \
    "seconds 10" stats "seconds $idle" stats quit | play full --level 1)"
awk -v a="$(field "$(printf '%s\n' "$full" | sed -n 1p)" cpuSeconds)" \
    -v b="$(field "$(printf '%s\n' "$full" | sed -n 2p)" cpuSeconds)" -v s="$idle" \
    'BEGIN { printf "level 1 in play, 1920 x 1080 full screen: %.1f %% of one core over %s s\n", 100 * (b - a) / s, s }'

screen=1280x720
# The bonus wheel from its push until 6 s later, most of its turn: every frame turns nine pictures.
wheel="$(printf '%s\n' "wait //SpinButton 30" "seconds 1" stats "tap //SpinButton" "seconds 6" stats quit |
    play wheel --minigame wheel)"
part "bonus wheel turning" "$(printf '%s\n' "$wheel" | sed -n 1p)" "$(printf '%s\n' "$wheel" | sed -n 2p)" 6

# Bowl cleaning once the bowl stands in the sink: a finger rubs back and forth over it for 180 frames (6 s;
# a cleaned bowl leaves and the next comes in while the finger goes on).
rub="$(awk 'BEGIN { print "down 0 560 400"; for (k = 0; k < 180; k++) { printf "move 0 %d %d\nframes 1\n", (k % 2 ? 720 : 560), 380 + k % 3 * 20 } print "up 0" }')"
bowl="$(printf '%s\n' "wait /BowlCleaning/Canvas/PauseButton 30" "seconds 3" stats "$rub" stats quit |
    play bowl --minigame bowl)"
part "bowl cleaning while rubbing" "$(printf '%s\n' "$bowl" | sed -n 1p)" "$(printf '%s\n' "$bowl" | sed -n 2p)" 6

# A rewarded test ad started from the menu's bonus panel, on screen for 5 s.
ad="$(printf '%s\n' "$to_menu" "tap //BonusButton" "seconds 1" "tap //WatchAdButton" "wait //TestAdScreen 10" \
    stats "seconds 5" stats quit | play ad)"
part "test ad on screen" "$(printf '%s\n' "$ad" | sed -n 1p)" "$(printf '%s\n' "$ad" | sed -n 2p)" 5

# More Games with 12 games, each with a 512 x 512 picture, served by a local server: the panel opened,
# its pictures downloaded, decoded and shown (the first 4 s), then left alone for 10 s.
mkdir "$folder/promo"
/usr/bin/python3 - "$folder/promo" <<'PYTHON'
import json, struct, sys, zlib
folder = sys.argv[1]
def png(width, height, colour):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    rows = b"".join(b"\0" + bytes(colour) * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
games = []
for k in range(12):
    with open(f"{folder}/game{k}.png", "wb") as picture:
        picture.write(png(512, 512, (40 + 17 * k, 200 - 11 * k, 90 + 13 * k)))
    games.append({"imageLink": f"IMAGES/game{k}.png", "packageId": f"com.maker.game{k}",
                  "storeLink": f"https://play.example/store/apps/details?id=com.maker.game{k}",
                  "gameTitle": f"Game {k + 1}", "description": "Another game of ours.", "show": True})
with open(f"{folder}/list.json", "w") as listing:
    json.dump({"listProd": games}, listing)
PYTHON
/usr/bin/python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$folder/promo" >"$folder/server" 2>&1 &
server=$!
until grep -q 'port [0-9]*' "$folder/server"; do sleep 0.1; done
images="http://127.0.0.1:$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$folder/server" | head -n 1)"
sed -i "s|IMAGES|$images|g" "$folder/promo/list.json"
promo="$(printf '%s\n' "$to_menu" stats "tap //CrossPromoButton" "seconds 4" stats "seconds 10" stats quit |
    play promo --promo-url "$images/list.json")"
part "More Games opening, 12 pictures" "$(printf '%s\n' "$promo" | sed -n 1p)" "$(printf '%s\n' "$promo" | sed -n 2p)" 4
part "More Games left alone" "$(printf '%s\n' "$promo" | sed -n 2p)" "$(printf '%s\n' "$promo" | sed -n 3p)" 10
