#include "game/scenes/minigame_placeholder.h"
#include "game/scenes/scene_builders.h"

namespace sarvoli {

void BuildBonusStageScene(engine::Scene& scene, const GameAssets& assets) {
    BuildMinigamePlaceholder(scene, assets.screens, "minigame.wheel.title");
}

}  // namespace sarvoli
