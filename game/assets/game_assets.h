#pragma once

#include <filesystem>

#include "game/assets/art_assets.h"
#include "game/assets/asset_loader.h"
#include "game/assets/bowl_clean_assets.h"
#include "game/assets/counter_assets.h"
#include "game/assets/customer_assets.h"
#include "game/assets/level_list_assets.h"
#include "game/assets/level_values.h"
#include "game/assets/remote_assets.h"
#include "game/assets/wheel_assets.h"
#include "game/core/catalogue.h"
#include "game/core/message_texts.h"
#include "game/core/screen_texts.h"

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
    RemoteAssets remote;     // addresses of the remote documents (remote.json)
    BowlCleanAssets bowl;    // the bowl-cleaning mini-game (bowl.json)
    WheelAssets wheel;       // the bonus wheel (wheel.json, wheel_odds.json)
    ArtAssets art;           // the drawn pictures each part of the scenes shows (art.json)
};

// Reads every asset file of `folder`; the errors name the file, the field and the value.
AssetResult<GameAssets> LoadGameAssets(const std::filesystem::path& folder);

}  // namespace sarvoli
