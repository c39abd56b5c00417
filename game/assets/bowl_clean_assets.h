#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/vec2.h"
#include "game/assets/asset_loader.h"
#include "game/core/localized_text.h"

namespace sarvoli {

// The bowl-cleaning scene's own values (bowl.json): the game's length, the bowls' path and slide times,
// the bubbles and the texts.
struct BowlCleanAssets {
    double minutes = 1.5;
    float inDur = 0.8f;   // seconds of a new bowl's slide in
    float outDur = 0.6f;  // seconds of a clean bowl's slide out
    // World points (metres, the camera's 12.8 × 7.2 m around the origin): a bowl is made at `inPos`,
    // worked on at the x of `middle` and leaves towards the x of `outPos`.
    engine::Vec2 inPos{-9, -0.3f};
    engine::Vec2 middle{0, -0.3f};
    engine::Vec2 outPos{9, -0.3f};
    float bubbleRate = 60;  // bubbles per second while the finger turns
    LocalizedText title;
    LocalizedText hint;
    LocalizedText banner;
    LocalizedText resultMsg;  // holds "{N}", the number of bowls cleaned
    LocalizedText message;    // the menu's question before the video
};

// The checks of bowl.json on a document in memory; `file` names it in the messages.
AssetResult<BowlCleanAssets> ParseBowlCleanAssets(std::string_view document, const std::string& file);
// bowl.json of the asset folder.
AssetResult<BowlCleanAssets> LoadBowlCleanAssets(const std::filesystem::path& folder);

}  // namespace sarvoli
