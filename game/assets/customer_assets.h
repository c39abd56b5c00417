#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "game/assets/asset_loader.h"

namespace sarvoli {

// One kind of customer: how it looks, how long it waits and what it pays for a drink.
struct CustomerKind {
    std::string name;  // the copies are named "Customer_" + name
    std::string face;  // one emoji
    engine::Color shirt = engine::Color::White;
    float waitTime = 20;  // seconds of patience before the level's factor
    int drinkPrice = 3;   // money (thousands) for a drink
    float voicePitch = 1;
    // The drawn person (its own silhouette and clothes, an art id) and where the face goes on it, in metres
    // from the picture's centre. A kind without one shows its emoji face over a shirt of its colour.
    std::string art{};
    engine::Vec2 faceAt{};
};

// The drawn faces every drawn person wears, one art id per mood; empty ones fall back to the emoji.
struct CustomerFaces {
    std::string waiting;
    std::string impatient;
    std::string angry;
    std::string eating;
    std::string happy;
};

// The level's customers, as assets/customers.json describes them: the kinds, the scene's own arrival
// values (used when no level was chosen in the menu), where the two places stand and the shared pictures.
struct CustomerAssets {
    std::vector<CustomerKind> kinds;
    int poolNumber = 9;
    std::vector<float> emitTimer = {2, 4};   // seconds: first delay of the second place, drawn in this range
    std::vector<float> delayTimer = {2, 3};  // seconds: delay before a place is filled again
    float waitingFactor = 1;
    float leaveSeconds = 0.8f;  // how long a leaving customer takes to go
    float placeOffset = 2.6f;   // metres left and right of the centre
    float placeHeight = 0.6f;   // metres above the centre
    std::string thief = "🦹";
    std::string money = "💵";
    std::string angryFace = "😠";
    std::string eatingFace = "😋";
    CustomerFaces faces;
    std::string thiefArt;   // the thief's drawn picture; empty: the emoji
    std::string thanksArt;  // what pops over a served customer's head; empty: nothing
};

// customers.json of `folder`; the errors name the file, the field and the value.
AssetResult<CustomerAssets> LoadCustomerAssets(const std::filesystem::path& folder);
AssetResult<CustomerAssets> ParseCustomerAssets(std::string_view document, const std::string& file);

}  // namespace sarvoli
