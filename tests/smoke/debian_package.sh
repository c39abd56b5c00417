#!/bin/sh
# The Debian package: it builds, holds the install layout, and passes Debian's checks: lintian without an
# error, the desktop entry and the AppStream metadata valid.
# usage: debian_package.sh BUILD_FOLDER
set -eu
build="$1"
fail() { echo "debian_package: $1" >&2; exit 1; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

(cd "$build" && cpack -B "$folder" >"$folder/cpack.log" 2>&1) || fail "cpack failed: $(cat "$folder/cpack.log")"
package="$(ls "$folder"/sarvoli_*_amd64.deb)"
dpkg-deb --contents "$package" | awk '{print $6}' >"$folder/contents"
for file in ./usr/bin/sarvoli ./usr/share/sarvoli/assets/catalogue.json \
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

# lintian prints E: for errors; warnings (W:) are allowed.
lintian "$package" >"$folder/lintian" 2>/dev/null || true
if grep -q "^E:" "$folder/lintian"; then
    fail "lintian errors: $(grep "^E:" "$folder/lintian")"
fi
mkdir "$folder/unpacked"
dpkg-deb --extract "$package" "$folder/unpacked"
desktop-file-validate "$folder/unpacked/usr/share/applications/com.sarvoli.game.desktop" ||
    fail "the desktop entry is not valid"
appstreamcli validate --no-net "$folder/unpacked/usr/share/metainfo/com.sarvoli.game.metainfo.xml" \
    >"$folder/appstream" 2>&1 || fail "the metainfo is not valid: $(cat "$folder/appstream")"
