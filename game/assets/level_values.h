#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "game/assets/asset_loader.h"

namespace sarvoli {

// One page of the level's first-time tutorial: a row of pictures (emoji) and the key of its text in
// screens.json.
struct LevelTutorialPage {
    std::string pictures;
    std::string textKey;
    // What the page names, for its arrow: a path from a root object of the level's scene.
    std::string points;
    std::string standIn;  // an emoji shown there while the thing is not on the screen yet, or empty
};

// The level scene's own values (level.json): what a level plays with when none was chosen from the list,
// the combo rules and the tutorial's pages.
struct LevelValues {
    double minutes = 2;
    std::array<float, 3> turnover{150, 200, 250};  // money (thousands) for 1, 2 and 3 stars
    int comboThreshold = 5;                        // collections in a row
    float comboSeconds = 7.5f;
    float comboRatio = 1.5f;
    engine::Color gainColor{0.1f, 0.6f, 0.2f, 1};  // the money display's flash on a gain
    std::vector<LevelTutorialPage> tutorial;
};

// The checks of level.json on a document in memory; `file` names it in the messages.
AssetResult<LevelValues> ParseLevelValues(std::string_view document, const std::string& file);
// level.json of the asset folder.
AssetResult<LevelValues> LoadLevelValues(const std::filesystem::path& folder);

}  // namespace sarvoli
