/*
 * Pairs the name of each scene with a function that fills it, without building anything yet. An
 * entry's place in the list is its build index, so inserting or reordering entries renumbers the
 * scenes after them.
 */
#include "game/scenes/build_list.h"

#include "game/core/constants.h"
#include "game/scenes/scene_builders.h"

namespace sarvoli {

// The lambdas capture by value: copying the shared pointer keeps the assets alive, and copying the
// options lets a builder run long after this call has returned.
std::vector<engine::SceneDefinition> MakeGameBuildList(std::shared_ptr<const GameAssets> assets,
                                                       SceneOptions options) {
    return {
        {"Start", [options](engine::Scene& scene) { BuildStartScene(scene, options); }},
        {"Persistent",
         [assets, options](engine::Scene& scene) { BuildPersistentScene(scene, *assets, options); }},
        {std::string(Constants::TitleScreen),
         [assets](engine::Scene& scene) { BuildTitleScene(scene, *assets); }},
        {"Intro", [assets](engine::Scene& scene) { BuildIntroScene(scene, *assets); }},
        {std::string(Constants::MenuScreen),
         [assets, options](engine::Scene& scene) { BuildMenuScene(scene, *assets, options); }},
        {std::string(Constants::GamePlay),
         [assets](engine::Scene& scene) { BuildGameplayScene(scene, *assets); }},
        {std::string(Constants::BowlCleaning),
         [assets](engine::Scene& scene) { BuildBowlCleaningScene(scene, *assets); }},
        {std::string(Constants::BonusStage),
         [assets](engine::Scene& scene) { BuildBonusStageScene(scene, *assets); }},
    };
}

}  // namespace sarvoli
