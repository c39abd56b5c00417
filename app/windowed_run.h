#pragma once

#include "app/run_setup.h"

namespace sarvoli::app {

// Runs in a desktop window on the system clock until the window is closed or the game quits (or after
// `--frames N` frames). With `--drive` the automation driver takes commands from standard input, read on
// a thread of its own while the window keeps running; `frames` and `seconds` wait for real frames.
// Returns the exit code.
int RunWindowed(const RunSetup& setup);

}  // namespace sarvoli::app
