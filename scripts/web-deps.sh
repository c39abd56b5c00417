#!/usr/bin/env bash
# Builds the libraries the browser build links, for WebAssembly, from Debian's own source packages, into a
# prefix inside the build folder (build/web-deps/prefix unless SARVOLI_WEB_DEPS names another folder).
# Debian's emscripten has a frozen cache, so its ports (-sUSE_SDL=2 and the like) cannot be used.
# The sources come through a private apt sources list that leaves the system's apt configuration alone;
# each library that is built leaves a stamp, so a second run does nothing. JOBS=N builds N jobs at a time.
# Prints the prefix on its last line.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="${SARVOLI_WEB_DEPS:-$repo/build/web-deps}"
prefix="$work/prefix"
jobs="${JOBS:-4}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
mkdir -p "$work/stamps" "$work/src" "$prefix"

# name:source-package, in build order (a library comes after those it links).
libraries=(zlib:zlib libpng:libpng1.6 freetype:freetype harfbuzz:harfbuzz sdl2:libsdl2 sdl2-ttf:libsdl2-ttf
           sdl2-image:libsdl2-image box2d:box2d fmt:fmtlib json:nlohmann-json3)

# The mirror the system already uses, for Debian 12's deb-src entries.
system_mirror() {
  local uri
  uri="$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '/^URIs:/ { print $2 }' | grep -v security | head -n1)"
  if [ -z "$uri" ]; then
    uri="$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      awk '$1 == "deb" && $0 !~ /security/ { for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { print $i; exit } }')"
  fi
  [ -n "$uri" ] || { echo "web-deps: no Debian mirror found in /etc/apt" >&2; exit 1; }
  echo "$uri"
}

apt_private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt/sources"
             -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache" -o APT::Sandbox::User=root)

prepare_sources() {
  [ -f "$work/apt/updated" ] && return
  mkdir -p "$work/apt/sources" "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
  cat >"$work/apt/sources/bookworm-src.sources" <<EOF
Types: deb-src
URIs: $(system_mirror)
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  apt-get "${apt_private[@]}" update -qq
  touch "$work/apt/updated"
}

# Unpacks a source package once and prints its folder.
fetch_source() {
  local package="$1" dir="$work/src/$1"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir" && mkdir -p "$dir"
    (cd "$dir" && apt-get "${apt_private[@]}" source -qq --only-source "$package" >/dev/null)
    touch "$dir/.unpacked"
  fi
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n1
}

cmake_build() {
  local src="$1" build="$2"
  shift 2
  emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_CXX_FLAGS=-fexceptions "$@" >"$build.log" 2>&1
  cmake --build "$build" -j "$jobs" >>"$build.log" 2>&1
  cmake --install "$build" >>"$build.log" 2>&1
}

build_library() {
  local name="$1" src="$2" build="$work/build/$1"
  rm -rf "$build" && mkdir -p "$work/build"
  case "$name" in
    zlib)
      # zlib's CMake build wants files the Debian tarball leaves out; its own configure works.
      rm -rf "$build" && cp -a "$src" "$build"
      (cd "$build" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" install) \
        >"$build.log" 2>&1
      ;;
    libpng) cmake_build "$src" "$build" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF ;;
    freetype)
      # PNG and zlib draw the colour emoji's bitmaps; HarfBuzz is SDL_ttf's own.
      cmake_build "$src" "$build" -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_HARFBUZZ=ON \
        -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON
      ;;
    harfbuzz)
      # The page is single-threaded: a HarfBuzz that links threads would make every library need them.
      cmake_build "$src" "$build" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Threads=ON
      ;;
    sdl2) cmake_build "$src" "$build" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF ;;
    sdl2-ttf) cmake_build "$src" "$build" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF ;;
    sdl2-image)
      # The Debian tarball drops the bundled decoders; stb_image stays and reads PNG and JPEG.
      cmake_build "$src" "$build" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF \
        -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF \
        -DSDL2IMAGE_TIF=OFF
      ;;
    box2d) cmake_build "$src" "$build" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF ;;
    fmt) cmake_build "$src" "$build" -DFMT_TEST=OFF -DFMT_DOC=OFF ;;
    json) cmake_build "$src" "$build" -DJSON_BuildTests=OFF ;;
  esac
}

for entry in "${libraries[@]}"; do
  name="${entry%%:*}" package="${entry#*:}"
  [ -f "$work/stamps/$name" ] && continue
  command -v emcmake >/dev/null || { echo "web-deps: emscripten is missing (scripts/install-deps.sh)" >&2; exit 1; }
  prepare_sources
  echo "web-deps: building $name from $package" >&2
  started=$SECONDS
  if ! build_library "$name" "$(fetch_source "$package")"; then
    echo "web-deps: $name failed; the log is $work/build/$name.log" >&2
    tail -n 30 "$work/build/$name.log" >&2
    exit 1
  fi
  echo "web-deps: $name took $((SECONDS - started)) s" >&2
  touch "$work/stamps/$name"
done
echo "$prefix"
