#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "game/assets/asset_loader.h"
#include "game/core/localized_text.h"
#include "game/minigames/wheel_item.h"

namespace sarvoli {

// One segment of the bonus wheel, counter-clockwise from the one before it.
struct WheelSegment {
    WheelItem::BonusItem bonusItem = WheelItem::BonusItem::Lives;
    int bonusAmount = 1;
    float sweep = 45;  // degrees of the wheel's turn
    engine::Color colour;
};

// The measured odds of the shipped wheel: how many of `spins` spins stopped on each segment, and the
// designer's command that measured them.
struct WheelOdds {
    std::string command;
    int spins = 0;
    std::vector<int> wins;  // by segment, in the wheel's order
};

// The bonus stage's scene values, as assets/wheel.json gives them, and the odds of assets/wheel_odds.json.
// Positions and sizes are world metres (origin at the screen centre, y up).
struct WheelAssets {
    engine::Vec2 centre;
    float radius = 2.8f;
    float pointerGap = 0.3f;  // from the rim up to the pointer's tip
    float mass = 1;           // kilograms, spread evenly over the disc
    float angularDrag = 0.9f;
    float spinPower = 2600;  // newton-metres of the push
    std::vector<WheelSegment> segments;
    std::array<std::string, 3> pictures;  // one emoji by kind: lives, gems, money
    LocalizedText noticeLang;             // the heading over a prize
    LocalizedText noLuck;                 // the heading when the wheel paid nothing
    LocalizedText messageAsk;             // the menu's question when the player has no bonus token
    WheelOdds odds;
};

// The longest a wheel spun as fast as the physics allows (a quarter turn per fixed step) takes to come to
// rest with `angularDrag`, in seconds: the exponential slowing down to the 2 degrees per second at which
// the body may sleep, and the half second it then waits before it does.
double LongestRestSeconds(double angularDrag);

// wheel.json and wheel_odds.json of `folder`; the errors name the file, the field and the value.
AssetResult<WheelAssets> LoadWheelAssets(const std::filesystem::path& folder);
AssetResult<WheelAssets> ParseWheelAssets(std::string_view document, const std::string& file);
// The odds document checked against the wheel it was measured on.
AssetResult<WheelOdds> ParseWheelOdds(std::string_view document, const std::string& file,
                                      const std::vector<WheelSegment>& segments);

}  // namespace sarvoli
