#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/assets/game_assets.h"

namespace sarvoli {

// What the builders of the "Gameplay" scene share. The world is seen through the persistent scene's
// orthographic camera of 100 pixels per metre at the 1280 × 720 reference (12.8 × 7.2 m, origin at the
// centre); the interface lies on screen canvases above it. Components find their neighbours on their first
// frame, by type, tag or child name, so the builders only place objects and hand them their values.
struct GameplayParts {
    engine::Scene& scene;
    const GameAssets& assets;
    engine::GameObject& canvas;  // the level's screen canvas (sort order 0)
};

// The background by local hour.
void BuildGameplayBackground(GameplayParts& parts);
// The serving counter: slots and stands, bowl and item buttons, drink dispensers, trash, pooled bowls,
// drinks and coins.
void BuildGameplayCounter(GameplayParts& parts);
// The customer places, the customer kinds with their order balloons, and the customer manager.
void BuildGameplayCustomers(GameplayParts& parts);
// The level controller, the top bar (money, timer, star bar, combo), the pause and result screens and the
// level tutorial.
void BuildGameplayHud(GameplayParts& parts);

}  // namespace sarvoli
