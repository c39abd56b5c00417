#pragma once

#include "game/scenes/option_rows.h"

namespace sarvoli {

// The options panel's accessibility rows, down its right column: each its name over a button that
// switches the choice, telling "On" or "Off" with a tick. One function per row, each adding its row
// under the last one of the column ("<name>/Control/Toggle").
void AddColourCuesRow(OptionRows& rows);
void AddRelaxedPaceRow(OptionRows& rows);
void AddLeftHandedRow(OptionRows& rows);
void AddReducedMotionRow(OptionRows& rows);

}  // namespace sarvoli
