#!/bin/sh
# The window's habits under virtual displays: at 1280 x 720 the window shows the whole picture without
# bars; the full-screen key fills a 1920 x 1080 screen and, on a 1280 x 1024 one, keeps the picture at
# 1280 x 720 with equal bars above and below. A window moved, resized and put full screen comes back the
# same on the next start, and leaving full screen returns to its rectangle. Minimised by a window manager
# during a level, the game pauses (time scale 0) and stays paused when the window comes back. Under a
# window manager the window reopens exactly where it stood, start after start, and is never made smaller
# than 640 x 360, where the whole picture, dialogs included, is still shown.
# usage: window_habits.sh SARVOLI PNG_PROBE. Skipped (77) without xvfb-run, xdotool and openbox.
set -eu
fail() { echo "window_habits: $1" >&2; exit 1; }

# One program run: the driver's commands from stdin, its answers to $folder/answers.
play() {
    "$sarvoli" --drive --skip-intro --data-dir "$folder/data" >"$folder/answers" 2>/dev/null
}

# Waits until the driver has given `1` answers in all.
answered() {
    waited=0
    until [ "$(grep -c . "$folder/answers")" -ge "$1" ]; do
        [ "$waited" -lt 600 ] || fail "the game gave $(grep -c . "$folder/answers") answers, not $1"
        sleep 0.1
        waited=$((waited + 1))
    done
}

expect_time_scale() {
    found="$(sed -n "$1p" "$folder/answers" | sed -n 's/.*"timeScale":\([0-9.]*\).*/\1/p')"
    [ "$found" = "$2" ] || fail "$3: the time scale is '$found', not $2"
}

# Starts openbox and waits until it manages the screen: a window mapped while the manager is starting can
# be left unmapped.
start_manager() {
    openbox --startup "touch $folder/managing" >/dev/null 2>&1 &
    manager=$!
    waited=0
    until [ -e "$folder/managing" ]; do
        [ "$waited" -lt 100 ] || fail "the window manager did not start"
        sleep 0.1
        waited=$((waited + 1))
    done
}

stored_position() {
    tr -d ' \n' <"$folder/data/settings.json" | grep -o '"WindowX":{"int":-*[0-9]*},"WindowY":{"int":-*[0-9]*}'
}

# One start under the window manager: once the window is up its position on the screen goes to
# $folder/located, then the function named `1` runs (it finds the window in $window and the driver on fd 3).
start_and_locate() {
    rm -f "$folder/commands" "$folder/answers"
    mkfifo "$folder/commands"
    play <"$folder/commands" &
    game=$!
    exec 3>"$folder/commands"
    printf 'frames 20\n' >&3
    answered 1
    window="$(xdotool search --sync --name '^Sarvoli$' | head -n 1)"
    xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y)=' | tr '\n' ' ' >"$folder/located"
    "$1"
    printf 'quit\n' >&3
    exec 3>&-
    wait "$game" || fail "a start under the window manager did not end cleanly"
}

# What the player does in those starts. The manager places the frame, so a move is not waited for.
leave_alone() { :; }
move_window() {
    xdotool windowmove "$window" 300 150
    sleep 0.5
    printf 'frames 20\n' >&3
    answered 2
}
shrink_window() {
    xdotool windowsize "$window" 400 200
    sleep 0.5
    printf 'frames 20\nscreenshot %s/small.png window\nget //AgreeButton\n' "$folder" >&3
    answered 4
}

expect_picture() {
    found="$("$probe" "$1")"
    [ "$found" = "$2" ] || fail "$1 is '$found' (width height top-bar bottom-bar), expected '$2'"
}

if [ "${1:-}" = "--inside" ]; then
    screen="$2"
    sarvoli="$3"
    probe="$4"
    folder="$5/$screen"
    mkdir -p "$folder"
    case "$screen" in
    1280x720)
        printf 'frames 20\nscreenshot %s/shot.png window\nquit\n' "$folder" | play
        expect_picture "$folder/shot.png" "1280 720 0 0"
        # A window manager iconifies the window in the middle of a level. The game starts once the
        # manager runs, as on a desktop.
        start_manager
        rm -rf "$folder/data"
        mkfifo "$folder/commands"
        "$sarvoli" --drive --skip-intro --data-dir "$folder/data" --level 1 <"$folder/commands" \
            >"$folder/answers" 2>/dev/null &
        game=$!
        exec 3>"$folder/commands"
        printf 'wait //TutorialPanel/SkipButton 30\ntap //TutorialPanel/SkipButton\nseconds 8\nstate\n' >&3
        answered 4
        expect_time_scale 4 1.0 "in play"
        window="$(xdotool search --name '^Sarvoli$' | head -n 1)"
        xdotool windowminimize --sync "$window"
        printf 'frames 5\nstate\n' >&3
        answered 6
        expect_time_scale 6 0.0 "minimised"
        xdotool windowactivate --sync "$window"
        printf 'frames 5\nstate\ntap //ResumeButton\nseconds 4\nstate\nquit\n' >&3
        exec 3>&-
        wait "$game" || fail "the minimised run did not end cleanly"
        kill "$manager" 2>/dev/null || true
        expect_time_scale 8 0.0 "back from the task bar, before the player resumes"
        sed -n 9p "$folder/answers" | grep -q '"ok":true' || fail "no resume button after the window came back"
        expect_time_scale 11 1.0 "resumed"
        ;;
    1280x1024)
        printf 'frames 20\nkey fullscreen\nframes 20\nscreenshot %s/shot.png window\nquit\n' "$folder" | play
        expect_picture "$folder/shot.png" "1280 1024 152 152"
        ;;
    1600x900)
        # Moved once, then started twice more: the window stands where it was left, and so does what is
        # stored, although the manager's frame puts the drawing area below and right of the window's corner.
        start_manager
        start_and_locate move_window
        moved="$(stored_position)"
        start_and_locate leave_alone
        located="$(cat "$folder/located")"
        [ "$(stored_position)" = "$moved" ] || fail "the second start stored $(stored_position), not $moved"
        # Made as small as it will go: 640 x 360, the whole picture without bars, the privacy question whole.
        start_and_locate shrink_window
        [ "$(cat "$folder/located")" = "$located" ] || fail "the third start is at $(cat "$folder/located"), not $located"
        [ "$(stored_position)" = "$moved" ] || fail "the third start stored $(stored_position), not $moved"
        kill "$manager" 2>/dev/null || true
        expect_picture "$folder/small.png" "640 360 0 0"
        rect="$(sed -n 4p "$folder/answers" | sed -n 's/.*"rect":\[\([-0-9.,]*\)\].*/\1/p')"
        echo "$rect" | awk -F, '{ exit !($1 >= 0 && $2 >= 0 && $1 + $3 <= 1280 && $2 + $4 <= 720) }' ||
            fail "the privacy question's button is at '$rect', outside the picture"
        ;;
    1920x1080)
        mkfifo "$folder/commands"
        play <"$folder/commands" &
        game=$!
        exec 3>"$folder/commands"
        printf 'frames 20\n' >&3
        window="$(xdotool search --sync --name '^Sarvoli$' | head -n 1)"
        xdotool windowmove "$window" 200 100 windowsize "$window" 1000 600
        printf 'frames 20\nkey fullscreen\nframes 20\nscreenshot %s/full.png window\nquit\n' "$folder" >&3
        exec 3>&-
        wait "$game" || fail "the first run did not end cleanly"
        expect_picture "$folder/full.png" "1920 1080 0 0"
        stored="$(tr -d ' \n' <"$folder/data/settings.json")"
        for entry in '"WindowX":{"int":200}' '"WindowY":{"int":100}' '"WindowWidth":{"int":1000}' \
            '"WindowHeight":{"int":600}' '"WindowFullScreen":{"int":1}'; do
            case "$stored" in *"$entry"*) ;; *) fail "settings.json lacks $entry: $stored" ;; esac
        done
        # The second start opens full screen; leaving it brings back the moved and resized window.
        printf 'frames 20\nscreenshot %s/again.png window\nkey fullscreen\nframes 20\nscreenshot %s/left.png window\nquit\n' \
            "$folder" "$folder" | play
        expect_picture "$folder/again.png" "1920 1080 0 0"
        found="$("$probe" "$folder/left.png" | cut -d' ' -f1,2)"
        [ "$found" = "1000 600" ] || fail "after leaving full screen the window is $found, not 1000 600"
        ;;
    esac
    exit 0
fi

sarvoli="$1"
probe="$2"
for tool in xvfb-run xdotool openbox; do
    command -v "$tool" >/dev/null 2>&1 || exit 77
done
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
for screen in 1280x720 1280x1024 1600x900 1920x1080; do
    xvfb-run -a -s "-screen 0 ${screen}x24" sh "$0" --inside "$screen" "$sarvoli" "$probe" "$folder" ||
        fail "at $screen"
done
