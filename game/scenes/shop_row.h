#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "game/assets/game_assets.h"
#include "game/core/topping.h"

namespace sarvoli {

// The shop row at the foot of the menu: the bowl-set button, then one button per item of the catalogue
// (the base excepted), paged by arrow buttons. Each item button opens its topping panel; a locked item
// shows its price on a buy button beside it, once the item it needs (the catalogue's prerequisites) is owned.
void BuildShopRow(engine::GameObject& canvas, const GameAssets& assets);

}  // namespace sarvoli
