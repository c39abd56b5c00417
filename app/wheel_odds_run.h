#pragma once

#include "app/run_setup.h"

namespace sarvoli::app {

// `--wheel-odds --spins N`: spins the bonus stage's wheel N times (repeatable with `--seed`) and prints
// each segment's measured share with its 95 % interval beside its share of the wheel's angle; with
// `--out DIR` (made where missing) also writes DIR/wheel_odds.json, the odds the bonus stage publishes.
// Returns the exit code.
int RunWheelOdds(const RunSetup& setup);

}  // namespace sarvoli::app
