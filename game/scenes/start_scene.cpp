#include "engine/core/game_object.h"
#include "game/core/load_additive_scene.h"
#include "game/scenes/scene_builders.h"

namespace sarvoli {

void BuildStartScene(engine::Scene& scene, const SceneOptions& options) {
    scene.CreateObject("StartUp")->AddComponent<LoadAdditiveScene>(options.introSeconds);
}

}  // namespace sarvoli
