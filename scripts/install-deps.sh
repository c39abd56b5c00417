#!/usr/bin/env bash
# Installs every Debian package that building, testing and playing Sarvoli needs; with --web also the
# browser page's toolchain and the browser its test drives (large, and needed by nobody else).
# Idempotent: when everything is already there it prints nothing and exits 0.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev git librsvg2-bin
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libx11-dev
  libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-color-emoji fonts-dejavu-core xvfb xauth
  dpkg-dev lintian desktop-file-utils appstream xdotool openbox x11-utils libnss-wrapper file hyperfine
)
if [ "${1:-}" = "--web" ]; then
  packages+=(emscripten chromium python3-websocket python3-fonttools)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    exec sudo "$0" "$@"
  fi
  echo "install-deps: missing packages (${missing[*]}); run this script as root" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq >/dev/null
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
