#pragma once

#include "engine/core/scene.h"
#include "game/assets/bowl_clean_assets.h"

namespace sarvoli {

// The bowl-cleaning entry on the menu's bonus panel: its lives video button asks first whether to watch a
// video and play (PlayBowlClean). Build it after the bonus panel.
void BuildBowlCleanEntry(engine::Scene& menu, const BowlCleanAssets& values);

}  // namespace sarvoli
