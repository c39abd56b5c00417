# The build settings that scripts/test.sh and scripts/play.sh share; sourced, not run.
# JOBS (a whole number, default: every processor) bounds the build's and ctest's parallel jobs. ccache, when
# it is installed, keeps compiled objects between builds; without it the launcher is cleared, so a build
# folder configured while it was there still builds.
jobs="${JOBS:-$(nproc)}"
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "JOBS must be a whole number above 0, not '$jobs'" >&2
  exit 2
fi
compiler_launcher="$(command -v ccache || true)"
configure_settings=(-DCMAKE_CXX_COMPILER_LAUNCHER="$compiler_launcher" -DCMAKE_C_COMPILER_LAUNCHER="$compiler_launcher")
