#pragma once

#include "app/run_setup.h"

namespace sarvoli::app {

// `--bot`: the bot plays level `--level` `--runs` times (seeds from `--seed` up) and prints one JSON line
// a run. Returns the exit code.
int RunBot(const RunSetup& setup);

// `--balance`: the bot plays every level of `--levels` `--runs` times as a new player and with everything
// owned, then writes DIR/balance.json and DIR/balance.svg and prints a summary. Returns the exit code.
int RunBalance(const RunSetup& setup);

}  // namespace sarvoli::app
