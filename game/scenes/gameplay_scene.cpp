/*
 * Fills the scene with an object that carries the save component, then makes one screen canvas and
 * passes it to the four part builders in a shared struct of references.
 */
#include "engine/ui/ui_builder.h"
#include "game/core/save_at_start.h"
#include "game/scenes/gameplay_parts.h"
#include "game/scenes/scene_builders.h"

namespace sarvoli {

void BuildGameplayScene(engine::Scene& scene, const GameAssets& assets) {
    scene.CreateObject("SaveAtStart")->AddComponent<SaveAtStart>();

    GameplayParts parts{scene, assets, *engine::ui_builder::MakeCanvas(scene, "Canvas")};
    BuildGameplayBackground(parts);
    BuildGameplayCounter(parts);
    BuildGameplayCustomers(parts);
    BuildGameplayHud(parts);
}

}  // namespace sarvoli
