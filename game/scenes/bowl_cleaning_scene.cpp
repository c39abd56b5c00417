#include "game/scenes/minigame_placeholder.h"
#include "game/scenes/scene_builders.h"

namespace sarvoli {

void BuildBowlCleaningScene(engine::Scene& scene, const GameAssets& assets) {
    BuildMinigamePlaceholder(scene, assets.screens, "minigame.bowl.title");
}

}  // namespace sarvoli
