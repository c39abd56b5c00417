#pragma once

#include "engine/core/game_object.h"
#include "game/assets/game_assets.h"
#include "game/scenes/build_list.h"

namespace sarvoli {

// The menu's cross-promotion: a "More Games" button on `canvas` that carries the list's download (it
// starts with the menu), and the panel it opens, on a layer of its own under the notices, with one panel
// per promoted game in a row that scrolls sideways. The panel starts hidden.
void BuildCrossPromoPanel(engine::GameObject& canvas, const GameAssets& assets, const SceneOptions& options);

}  // namespace sarvoli
