#!/usr/bin/env bash
# The one play command: installs what is missing, builds the game and starts it with the given flags
# (scripts/play.sh --help lists them). Exits with the game's own exit code. JOBS=N builds N jobs at a time
# (scripts/build-settings.sh).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Build output goes to stderr so that standard output is the game's alone (the automation driver answers
# there). The build runs in the repository; the game runs in the caller's folder, so relative paths given
# to it mean what the caller meant.
(
  cd "$repo"
  scripts/install-deps.sh
  source scripts/build-settings.sh
  if [ ! -f build/release/build.ninja ]; then
    cmake --preset release "${configure_settings[@]}"
  fi
  cmake --build --preset release --target sarvoli -j "$jobs"
) >&2

exec "$repo/build/release/app/sarvoli" "$@"
