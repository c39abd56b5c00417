#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for a while on its corpus, which starts from
# the target's seeds (tests/fuzz/seeds/ and the shipped assets) and keeps what the fuzzer finds across runs.
# Exits non-zero when anything cannot be built or run, or when a target finds a fault; the input that made it
# fail is kept in build/fuzz/findings/ (add it to the target's seeds once the fault is mended).
# usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (SECONDS per target, default 60; every target by default)
# FUZZ_JOBS=N limits the build to N parallel jobs (ninja's own default otherwise).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
[ $# -gt 0 ] && shift
build="$root/build/fuzz"

# libFuzzer comes with clang's runtime libraries; say what is missing rather than fail inside the build.
if ! command -v clang++ >/dev/null 2>&1 ||
    [[ "$(clang++ -print-file-name="libclang_rt.fuzzer-$(uname -m).a")" != /* ]]; then
  echo "fuzz: needs clang++ and libFuzzer (Debian: clang libclang-rt-14-dev; scripts/install-deps.sh" \
    "installs both)" >&2
  exit 1
fi

CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DSARVOLI_FUZZ=ON -DSARVOLI_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# "target seed..." per line, written by tests/fuzz/CMakeLists.txt.
manifest="$build/tests/fuzz/fuzz-targets.txt"
if [ $# -gt 0 ]; then targets=("$@"); else mapfile -t targets < <(cut -d' ' -f1 "$manifest"); fi
ninja -C "$build" ${FUZZ_JOBS:+-j "$FUZZ_JOBS"} "${targets[@]}"

mkdir -p "$build/findings"
failed=()
for target in "${targets[@]}"; do
  read -r -a seeds < <(grep "^$target " "$manifest" | cut -d' ' -f2-)
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  # libFuzzer reads corpora from folders: a seed that is a file (a shipped asset) joins the corpus itself.
  seed_folders=()
  for seed in "${seeds[@]}"; do
    if [ -d "$seed" ]; then seed_folders+=("$seed"); else cp "$seed" "$corpus/"; fi
  done
  echo "== $target: $seconds s"
  if ! "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -dict="$root/tests/fuzz/json.dict" -artifact_prefix="$build/findings/$target-" -print_final_stats=1 \
      "$corpus" "${seed_folders[@]}"; then
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: ${failed[*]} found a fault; the inputs are in $build/findings/" >&2
  exit 1
fi
echo "fuzz: ${#targets[@]} target(s), $seconds s each, no fault found"
