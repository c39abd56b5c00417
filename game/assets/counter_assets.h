#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "game/assets/asset_loader.h"

namespace sarvoli {

// The serving counter's scene values, as assets/counter.json gives them. Positions are world metres
// (origin at the screen centre, y up).
struct CounterAssets {
    std::vector<engine::Vec2> slots;  // bowl slots, slot 0 first; as many as the player can own bowls
    engine::Vec2 teaPos;
    engine::Vec2 orangePos;
    engine::Vec2 trashPos;
    float counterTop = -1.05f;      // height of the counter's back edge
    float trashMinDistance = 1.2f;  // a bowl let go closer than this to the trash is thrown away
    float fillDuration = 1;         // seconds a poured cup takes to fill
    float tweenSpeed = 0.5f;        // seconds of a new bowl's glide to its slot
    int bowlPool = 10;
    int drinkPool = 5;
    float coinSpeed = 12;  // metres per second of a flying coin
    float bowlSize = 1.1f;
    float toppingSize = 0.4f;
    // Where each topping sits on a bowl, keyed by the topping's name: fractions of bowlSize from the
    // bowl's centre, x right and y up. No two lie closer than a topping's size, so each can be seen.
    std::map<std::string, engine::Vec2, std::less<>> toppingPlaces;
    // One emoji each: "base", "bowlButton", "arrow", "trash", "coin", "Tea", "OrangeJuice".
    std::map<std::string, std::string, std::less<>> pictures;
    std::map<std::string, engine::Color, std::less<>> liquid;  // "Tea", "OrangeJuice"
    double trashSoundSeconds = 0.3;
    double trashSoundLowPass = 300;  // Hz
    float trashSoundAmplitude = 0.7f;

    const std::string& Picture(std::string_view key) const;
    // The place of `topping` in metres from the bowl's centre.
    engine::Vec2 ToppingPlace(std::string_view topping) const;
};

// counter.json of `folder`; the errors name the file, the field and the value.
AssetResult<CounterAssets> LoadCounterAssets(const std::filesystem::path& folder);
AssetResult<CounterAssets> ParseCounterAssets(std::string_view document, const std::string& file);

}  // namespace sarvoli
