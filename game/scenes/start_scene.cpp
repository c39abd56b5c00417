/*
 * Creates a single object with TextSizeAtStart and LoadAdditiveScene, the latter given
 * options.introSeconds, and builds no canvas or picture of its own.
 */
#include "engine/core/game_object.h"
#include "game/core/load_additive_scene.h"
#include "game/core/text_size_at_start.h"
#include "game/scenes/scene_builders.h"

namespace sarvoli {

void BuildStartScene(engine::Scene& scene, const SceneOptions& options) {
    engine::GameObject* startUp = scene.CreateObject("StartUp");
    startUp->AddComponent<TextSizeAtStart>();
    startUp->AddComponent<LoadAdditiveScene>(options.introSeconds);
}

}  // namespace sarvoli
