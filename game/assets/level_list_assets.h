#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "game/assets/asset_loader.h"
#include "game/level/difficulty_curve.h"
#include "game/level/level_rules.h"

namespace sarvoli {

// One look of the menu's level buttons.
struct LevelButtonLook {
    std::string name;
    engine::Color colour = engine::Color::White;
    std::string picture;  // one emoji
};

// One level's own values, set by the designer instead of the automatic settings.
struct ListedLevel {
    float minutes = 2;
    std::array<float, 3> turnover{};  // star thresholds, thousands
    std::vector<float> delayTimer;    // seconds between customers
    float waitingFactor = 1;          // customers' patience
};

// The menu's level list, as assets/levels.json describes it: how many levels, the difficulty curve
// (level ÷ `maxLevel` → 0..1) and the values the curve scales, the customer kinds every level sends, and
// the looks the buttons are drawn in. Levels with an entry in `listed` take its values, with automatic
// settings off; the others follow the curve.
struct LevelListAssets {
    int totalLevel = 100;
    float maxLevel = 100;
    float maxMinutes = 4;
    std::array<float, 3> maxTurnover{300, 400, 500};
    std::vector<float> maxDelay = {2, 3};
    DifficultyCurve difficulty;
    std::vector<std::string> customerKinds;  // names of kinds in customers.json
    std::vector<float> emitTimer = {2, 4};
    std::vector<LevelButtonLook> looks;
    std::vector<ListedLevel> listed;  // entry i is level i + 1
};

// What level `level` of the list plays with: its listed values, else the automatic settings.
AutoLevelValues LevelValuesOf(const LevelListAssets& levels, int level, float templateMinutes);

// levels.json of `folder`; the errors name the file, the field and the value.
AssetResult<LevelListAssets> LoadLevelListAssets(const std::filesystem::path& folder);
AssetResult<LevelListAssets> ParseLevelListAssets(std::string_view document, const std::string& file);

}  // namespace sarvoli
