#!/bin/sh
# A whole headless bot process from start to exit: loading the assets, booting, level 1 played by the bot
# and its result line. hyperfine starts the program itself (no shell between) after three warm-up runs;
# the figure to quote against the goal is the minimum, which the load of a shared machine moves least.
# usage: bench/bot_process.sh [SARVOLI [RUNS]]   (default build/release/app/sarvoli, 30 runs)
set -eu
sarvoli="${1:-build/release/app/sarvoli}"
runs="${2:-30}"
command -v hyperfine >/dev/null 2>&1 || { echo "bot_process: hyperfine is needed (Debian: hyperfine)" >&2; exit 1; }
result="$("$sarvoli" --headless --bot --level 1 2>&1)" || true
case "$result" in *'"stars"'*) ;; *) echo "bot_process: no result line from $sarvoli: $result" >&2; exit 1 ;; esac
exec hyperfine -N --warmup 3 --runs "$runs" "$sarvoli --headless --bot --level 1"
