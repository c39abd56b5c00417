#!/bin/sh
# A session without HOME (a service, `env -i`) still has a home folder: the one the password database gives
# the user. The game keeps its data folder there and its window starts. A private password database
# (nss_wrapper) gives the user a throwaway home, so no real home is touched.
# usage: home_from_password_database.sh SARVOLI. Skipped (77) where nss_wrapper is not installed.
set -eu
sarvoli="$1"
wrapper=/usr/lib/x86_64-linux-gnu/libnss_wrapper.so
[ -e "$wrapper" ] || exit 77
fail() { echo "home_from_password_database: $1" >&2; exit 1; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

mkdir "$folder/home"
echo "player:x:$(id -u):$(id -g):Player:$folder/home:/bin/sh" >"$folder/passwd"
echo "player:x:$(id -g):" >"$folder/group"
# The sanitizers' runtime wants to be the first library and libc bound the usual way: the wrapper, which only
# stands in for the lookups, is let in after it and without its deep binding of libc.
env -u HOME -u XDG_DATA_HOME -u SARVOLI_DATA_DIR -u DISPLAY -u WAYLAND_DISPLAY \
    LD_PRELOAD="$wrapper" NSS_WRAPPER_PASSWD="$folder/passwd" NSS_WRAPPER_GROUP="$folder/group" \
    NSS_WRAPPER_DISABLE_DEEPBIND=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$sarvoli" --skip-intro --frames 30 2>"$folder/err" || fail "the window did not start: $(cat "$folder/err")"
[ -e "$folder/home/.local/share/sarvoli/.lock" ] ||
    fail "no data folder in the password database's home: $(ls -A "$folder/home")"
