#!/bin/sh
# The Debian package: it builds, holds the games' install layout (/usr/games, /usr/share/games), and passes
# Debian's checks: lintian without an error, a warning or an unexplained note (the hardening among them),
# the desktop entry and the AppStream metadata valid.
# usage: debian_package.sh BUILD_FOLDER
set -eu
build="$1"
fail() { echo "debian_package: $1" >&2; exit 1; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

(cd "$build" && cpack -B "$folder" >"$folder/cpack.log" 2>&1) || fail "cpack failed: $(cat "$folder/cpack.log")"
package="$(ls "$folder"/sarvoli_*_amd64.deb)"
dpkg-deb --contents "$package" | awk '{print $6}' >"$folder/contents"
for file in ./usr/games/sarvoli ./usr/share/games/sarvoli/assets/catalogue.json \
    ./usr/share/applications/com.sarvoli.game.desktop ./usr/share/metainfo/com.sarvoli.game.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/com.sarvoli.game.png \
    ./usr/share/icons/hicolor/128x128/apps/com.sarvoli.game.png \
    ./usr/share/icons/hicolor/256x256/apps/com.sarvoli.game.png ./usr/share/doc/sarvoli/copyright \
    ./usr/share/doc/sarvoli/README.md; do
    grep -qx "$file" "$folder/contents" || fail "the package lacks $file"
done
dpkg-deb --field "$package" Depends | grep -q "libsdl2-2.0-0" || fail "Depends does not name SDL"
dpkg-deb --field "$package" Depends | grep -q "fonts-noto-color-emoji" || fail "Depends does not name the fonts"
# The libraries the program opens on the first call into them are not linked, so shlibdeps cannot see them:
# each must be named by hand, by the package that holds it here.
sources="$(dirname "$0")/../.."
opened="$(grep -rhoE 'SharedLibrary library\("[^"]+"\)' "$sources/engine" "$sources/platform" | cut -d'"' -f2)"
[ -n "$opened" ] || fail "found none of the libraries the program opens on first use"
for library in $opened; do
    holder="$(dpkg -S "*/$library" 2>/dev/null | head -n 1 | cut -d: -f1)"
    [ -n "$holder" ] || fail "no package holds $library"
    dpkg-deb --field "$package" Depends | tr ',' '\n' | grep -q "^ *$holder\( \|\$\)" ||
        fail "Depends does not name $holder, which holds $library"
done

# lintian -I prints errors (E:), warnings (W:) and the informational tags (I:). None is allowed but this one:
# - spelling-error-in-binary Catched: the ads' log line "Catched exception: failed initializing Ads: ..."
#   is kept word for word, as the game's documented log lines are, so that searches for it keep working.
lintian -I "$package" >"$folder/lintian" 2>/dev/null || true
grep -v "^I: sarvoli: spelling-error-in-binary Catched Caught " "$folder/lintian" |
    grep -E "^[EWI]: " >"$folder/unexpected" && fail "lintian reports: $(cat "$folder/unexpected")"
mkdir "$folder/unpacked"
dpkg-deb --extract "$package" "$folder/unpacked"
desktop-file-validate "$folder/unpacked/usr/share/applications/com.sarvoli.game.desktop" ||
    fail "the desktop entry is not valid"
appstreamcli validate --no-net "$folder/unpacked/usr/share/metainfo/com.sarvoli.game.metainfo.xml" \
    >"$folder/appstream" 2>&1 || fail "the metainfo is not valid: $(cat "$folder/appstream")"
# What the software centres show: the project's addresses, a content rating that declares the ads, and a
# screenshot that the build drew, at the size the metainfo gives, in the build's copy of the site.
metainfo="$folder/unpacked/usr/share/metainfo/com.sarvoli.game.metainfo.xml"
for wanted in '<url type="homepage">' '<url type="bugtracker">' '<release version=' \
    '<content_attribute id="money-advertising">moderate<'; do
    grep -qF "$wanted" "$metainfo" || fail "the metainfo lacks $wanted"
done
image="$(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">https://sarvoli.game/\(.*\)</image>.*|\1 \2 \3|p' "$metainfo")"
[ -n "$image" ] || fail "the metainfo names no screenshot on the project's site"
set -- $image
screenshot="$build/packaging/site/$3"
[ -s "$screenshot" ] || fail "the build drew no $screenshot"
[ "$(file -b "$screenshot" | grep -o '[0-9]* x [0-9]*')" = "$1 x $2" ] ||
    fail "the screenshot is $(file -b "$screenshot"), not $1 x $2"
