#!/bin/sh
# The Debian package installed, played and removed the way a player does it, with dpkg: into a scratch root
# whose package database is a copy of this system's, so that dpkg checks the package's dependencies
# against what is really installed here and nothing of the real system is touched. The installed program
# starts from / (it finds its data beside its own folder, not the working one), plays a level headless and
# draws its title in a window; removing the package leaves nothing of it behind.
# usage: debian_install.sh BUILD_FOLDER. Skipped (77) when not root (dpkg gives the files to root) or where
# xvfb-run is not installed.
set -eu
build="$1"
[ "$(id -u)" -eq 0 ] || exit 77
command -v xvfb-run >/dev/null 2>&1 || exit 77
fail() { echo "debian_install: $1" >&2; exit 1; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

(cd "$build" && cpack -B "$folder/package" >"$folder/cpack.log" 2>&1) || fail "cpack failed: $(cat "$folder/cpack.log")"
package="$(ls "$folder"/package/sarvoli_*_amd64.deb)"
root="$folder/root"
database="$root/var/lib/dpkg"
mkdir -p "$database/info" "$database/updates"
# The installed packages and their file lists; their maintainer scripts and triggers stay out of the copy.
cp /var/lib/dpkg/status "$database/status"
cp /var/lib/dpkg/info/*.list "$database/info/"
dpkg --root="$root" --install "$package" >"$folder/install.log" 2>&1 ||
    fail "dpkg --install failed: $(cat "$folder/install.log")"
sarvoli="$root/usr/games/sarvoli"

version="$(cd / && "$sarvoli" --version)" || fail "sarvoli --version failed from /"
[ "$version" = "sarvoli $(dpkg-deb --field "$package" Version)" ] || fail "--version printed: $version"
result="$(cd / && "$sarvoli" --headless --bot --level 1 2>"$folder/bot.err")" ||
    fail "the installed bot run failed: $(cat "$folder/bot.err")"
case "$result" in *'"stars"'*) ;; *) fail "the installed bot run gave no result line: $result" ;; esac

mkdir "$folder/data"
answers="$(printf 'frames 30\nscreenshot %s/title.png\nquit\n' "$folder" |
    (cd / && SDL_AUDIODRIVER=dummy xvfb-run -a "$sarvoli" --drive --data-dir "$folder/data" 2>"$folder/window.err"))" ||
    fail "the installed window run failed: $(cat "$folder/window.err")"
[ "$(printf '%s\n' "$answers" | grep -c '"ok":true')" -eq 3 ] || fail "a driver command failed: $answers"
[ -s "$folder/title.png" ] || fail "the installed window drew no screenshot"

dpkg --root="$root" --remove sarvoli >"$folder/remove.log" 2>&1 ||
    fail "dpkg --remove failed: $(cat "$folder/remove.log")"
find "$root" -mindepth 1 -not -path "$database" -not -path "$database/*" -not -path "$root/var" \
    -not -path "$root/var/lib" >"$folder/left"
[ ! -s "$folder/left" ] || fail "the removal left behind: $(cat "$folder/left")"
ls "$database/info" | grep '^sarvoli[.:]' >"$folder/left" && fail "dpkg keeps $(cat "$folder/left")"
dpkg --root="$root" --status sarvoli >/dev/null 2>&1 && fail "dpkg still knows the package after removal"
exit 0
