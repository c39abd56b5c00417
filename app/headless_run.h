#pragma once

#include "app/run_setup.h"

namespace sarvoli::app {

// Runs without a window on a virtual clock (exactly 1/30 s per frame): `--frames N` frames, or the
// automation driver on standard input with `--drive`, or until the game quits. Screenshots are drawn
// offscreen. Returns the exit code.
int RunHeadless(const RunSetup& setup);

}  // namespace sarvoli::app
