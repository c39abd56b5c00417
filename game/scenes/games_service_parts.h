#pragma once

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/assets/game_assets.h"
#include "game/scenes/build_list.h"

namespace sarvoli {

class ProgressManager;

// The cloud-save component on the progress store's object, over the games service the options make
// (the test one without them).
void AddCloudSave(engine::GameObject& services, ProgressManager& store, const GameAssets& assets,
                  const SceneOptions& options);
// The first-start flow of the games service, on the screen the run opens with; while `heldBy` holds, the
// screen's own question is up and the flow waits for it to go.
void AddFirstStartCheck(engine::Scene& scene, std::function<bool()> heldBy = {});
// The menu's games-service buttons in the top right corner (sign in or out, load the cloud copy,
// achievements, choose a saved game) and the achievement check of the menu's first frame.
void BuildGamesServiceMenu(engine::Scene& scene, engine::GameObject& canvas);

}  // namespace sarvoli
