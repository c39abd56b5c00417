#!/bin/sh
# The Debian package: it builds, holds the games' install layout (/usr/games, /usr/share/games), depends on
# what dpkg-shlibdeps computes from the libraries the program links, and passes Debian's checks: lintian without an error, a warning or an unexplained note (the hardening among them),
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
# The package's dependencies are those dpkg-shlibdeps computes from the libraries the program links, with the
# versions their symbols need, and the two it cannot see: the fonts, which the program opens by path, and
# the libcurl that knows the options the downloads set.
work="$folder/work"
unpacked="$work/debian/sarvoli"
mkdir -p "$unpacked"
dpkg-deb --extract "$package" "$unpacked"
objdump -p "$unpacked/usr/games/sarvoli" | awk '$1 == "NEEDED" {print $2}' >"$folder/needed"
for library in libSDL2-2.0.so.0 libSDL2_ttf-2.0.so.0 libSDL2_image-2.0.so.0 libX11.so.6 libcurl.so.4; do
    grep -qx "$library" "$folder/needed" || fail "the program does not link $library: $(cat "$folder/needed")"
done
: >"$work/debian/control"
computed="$(cd "$work" && dpkg-shlibdeps -O debian/sarvoli/usr/games/sarvoli | sed -n 's/^shlibs:Depends=//p')"
for holder in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libx11-6 'libcurl4 (>= '; do
    case ", $computed" in *", $holder"*) ;; *) fail "dpkg-shlibdeps names no $holder: $computed" ;; esac
done
depends="$(dpkg-deb --field "$package" Depends)"
[ "$depends" = "fonts-dejavu-core, fonts-noto-color-emoji, libcurl4 (>= 7.85.0), $computed" ] ||
    fail "Depends is not the fonts, libcurl 7.85 and what dpkg-shlibdeps computed ($computed): $depends"

# lintian -I prints errors (E:), warnings (W:) and the informational tags (I:). None is allowed but this one:
# - spelling-error-in-binary Catched: the ads' log line "Catched exception: failed initializing Ads: ..."
#   is kept word for word, as the game's documented log lines are, so that searches for it keep working.
lintian -I "$package" >"$folder/lintian" 2>/dev/null || true
grep -v "^I: sarvoli: spelling-error-in-binary Catched Caught " "$folder/lintian" |
    grep -E "^[EWI]: " >"$folder/unexpected" && fail "lintian reports: $(cat "$folder/unexpected")"
desktop-file-validate "$unpacked/usr/share/applications/com.sarvoli.game.desktop" ||
    fail "the desktop entry is not valid"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/com.sarvoli.game.metainfo.xml" \
    >"$folder/appstream" 2>&1 || fail "the metainfo is not valid: $(cat "$folder/appstream")"
# What the software centres show: the project's addresses, a content rating that declares the ads, and a
# screenshot that the build drew, at the size the metainfo gives, in the build's copy of the site.
metainfo="$unpacked/usr/share/metainfo/com.sarvoli.game.metainfo.xml"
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
