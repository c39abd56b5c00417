/*
 * Runs as one coroutine: the intro scene is loaded by index, shown for the set time and unloaded
 * by the name the build list gives that index, and only then is the persistent scene requested.
 */
#include "game/core/load_additive_scene.h"

#include "engine/core/world.h"

namespace sarvoli {

void LoadAdditiveScene::Start() {
    StartCoroutine(ShowIntroThenLoad());
}

engine::Routine LoadAdditiveScene::ShowIntroThenLoad() {
    co_await world().LoadSceneAsync(kIntroSceneIndex, engine::LoadSceneMode::Additive);
    co_await engine::WaitForSeconds(introSeconds_);
    const std::string intro = world().BuildList().at(kIntroSceneIndex).name;
    co_await world().UnloadSceneAsync(intro);
    world().LoadSceneAsync(kPersistentSceneIndex, engine::LoadSceneMode::Additive);
}

}  // namespace sarvoli
