#!/usr/bin/env bash
# Builds the browser page (its libraries first, once: scripts/web-deps.sh) and serves it on this machine
# only, at http://127.0.0.1:PORT/ (8080 unless PORT says otherwise). --build-only stops after the build.
# JOBS=N runs N jobs at a time.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$repo"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
jobs="${JOBS:-4}"

scripts/install-deps.sh --web
JOBS="$jobs" scripts/web-deps.sh >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
[ "${1:-}" = "--build-only" ] && exit 0

port="${PORT:-8080}"
echo "web: serving build/web/site at http://127.0.0.1:${port}/ (Ctrl+C stops)"
exec python3 -m http.server --bind 127.0.0.1 --directory build/web/site "$port"
