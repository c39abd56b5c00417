#pragma once

#include <filesystem>

#include "game/core/asset_loader.h"
#include "game/core/catalogue.h"
#include "game/core/message_texts.h"
#include "game/core/screen_texts.h"
#include "game/level/level_values.h"
#include "game/scenes/counter_assets.h"
#include "game/scenes/customer_assets.h"
#include "game/scenes/level_list_assets.h"

namespace sarvoli {

// Everything the scene builders hand to the components, read once at start-up.
struct GameAssets {
    Catalogue catalogue;
    MessageTexts texts;
    ScreenTexts screens;
    LevelValues level;  // the level scene's own values (level.json)
    CustomerAssets customers;
    CounterAssets counter;   // the serving counter (counter.json)
    LevelListAssets levels;  // the menu's level list (levels.json)
};

// Reads every asset file of `folder`; the errors name the file, the field and the value.
AssetResult<GameAssets> LoadGameAssets(const std::filesystem::path& folder);

}  // namespace sarvoli
