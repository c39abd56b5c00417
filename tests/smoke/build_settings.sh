#!/usr/bin/env bash
# The settings scripts/test.sh and scripts/play.sh build with: JOBS bounds the jobs (every processor when
# unset), anything but a whole number above 0 is refused, and ccache is the compiler launcher exactly when
# it is installed. usage: build_settings.sh SOURCE_FOLDER
set -euo pipefail
settings="$1/scripts/build-settings.sh"
fail() { echo "build_settings: $1" >&2; exit 1; }
settle() { env "$@" bash -c 'source "$0" && echo "$jobs ${configure_settings[*]}"' "$settings"; }

launcher="$(command -v ccache || true)"
expected="-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher -DCMAKE_C_COMPILER_LAUNCHER=$launcher"
[ "$(settle JOBS=3)" = "3 $expected" ] || fail "JOBS=3 gave '$(settle JOBS=3)'"
[ "$(settle -u JOBS)" = "$(nproc) $expected" ] || fail "without JOBS: '$(settle -u JOBS)'"
for bad in 0 -2 many 3x ""; do
    status=0
    settle JOBS="$bad" >/dev/null 2>&1 || status=$?
    # An empty JOBS is as good as none.
    if [ -z "$bad" ]; then
        [ "$status" -eq 0 ] || fail "an empty JOBS was refused"
    else
        [ "$status" -eq 2 ] || fail "JOBS=$bad was not refused (exit $status)"
    fi
done
