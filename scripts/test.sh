#!/usr/bin/env bash
# The one test command: installs what is missing, then configures, builds and runs every test of the
# optimised build and of the sanitizer build. Stops at the first step that fails; the last thing it prints
# is ctest's summary of the sanitizer run. JOBS=N runs N jobs at a time (scripts/build-settings.sh).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$repo"

scripts/install-deps.sh

source scripts/build-settings.sh
# The browser page, built and played in headless Chromium, only when SARVOLI_WEB=1: its libraries take
# minutes to build on a clean clone (docs/web.md).
if [ "${SARVOLI_WEB:-0}" = 1 ]; then
  echo "== web: build, test in headless Chromium"
  JOBS="$jobs" scripts/web.sh --build-only
  /usr/bin/python3 tests/web/page_test.py build/web/site build/web/test-output
fi
for preset in release asan; do
  echo "== ${preset}: configure, build, test"
  cmake --preset "$preset" "${configure_settings[@]}"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
