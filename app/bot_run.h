#pragma once

#include "app/run_setup.h"

namespace sarvoli::app {

// `--bot`: the bot plays level `--level` `--runs` times (seeds from `--seed` up) and prints one JSON line
// a run. Returns the exit code.
int RunBot(const RunSetup& setup);

// `--balance`: the bot plays every level of `--levels` `--runs` times as a new player and with everything
// owned, then writes DIR/balance.json and DIR/balance.svg and prints a summary. Returns the exit code.
int RunBalance(const RunSetup& setup);

// `--campaign`: a new player plays the levels of `--levels` in order with the shop between them, `--runs`
// campaigns with seeds from `--seed` up, side by side; writes DIR/campaign.json and DIR/campaign.svg and
// prints a summary. Returns the exit code.
int RunCampaign(const RunSetup& setup);

}  // namespace sarvoli::app
