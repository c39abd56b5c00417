#!/usr/bin/env bash
# The one test command: installs what is missing, then configures, builds and runs every test of the
# optimised build and of the sanitizer build. Stops at the first step that fails; the last thing it prints
# is ctest's summary of the sanitizer run.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$repo"

scripts/install-deps.sh

jobs="$(nproc)"
for preset in release asan; do
  echo "== ${preset}: configure, build, test"
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j "$jobs"
done
