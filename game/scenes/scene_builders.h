/*
 * Gathers the scene builders' declarations so that code choosing a scene needs one include; each
 * builder fills the scene it is given.
 */
#pragma once

#include "engine/core/scene.h"
#include "game/assets/game_assets.h"
#include "game/scenes/build_list.h"

namespace sarvoli {

void BuildStartScene(engine::Scene& scene, const SceneOptions& options);
// Keeps a reference to the assets beyond the call, but copies the options it needs later.
void BuildPersistentScene(engine::Scene& scene, const GameAssets& assets, const SceneOptions& options);
void BuildTitleScene(engine::Scene& scene, const GameAssets& assets);
void BuildIntroScene(engine::Scene& scene, const GameAssets& assets);
void BuildMenuScene(engine::Scene& scene, const GameAssets& assets, const SceneOptions& options);
void BuildGameplayScene(engine::Scene& scene, const GameAssets& assets);
void BuildBowlCleaningScene(engine::Scene& scene, const GameAssets& assets);
void BuildBonusStageScene(engine::Scene& scene, const GameAssets& assets);

}  // namespace sarvoli
