#include "game/core/level_manager.h"

#include "engine/core/world.h"
#include "game/core/progress_manager.h"

namespace sarvoli {

void LevelManager::ChangeLevel(const std::string& levelName) {
    StartCoroutine(ChangeLevelAsync(levelName));
}

void LevelManager::ReplaceAllScenes(const std::string& levelName) {
    if (engine::GameObject* screen = _loadingScreen.Get()) {
        screen->SetActive(true);
    }
    world().LoadSceneAsync(levelName, engine::LoadSceneMode::Single);
}

engine::Routine LevelManager::ChangeLevelAsync(std::string levelName) {
    if (engine::GameObject* screen = _loadingScreen.Get()) {
        screen->SetActive(true);
    }
    if (!_currentLoadedScene.empty() && world().GetSceneByName(_currentLoadedScene)) {
        co_await world().UnloadSceneAsync(_currentLoadedScene);
    }
    co_await world().LoadSceneAsync(levelName, engine::LoadSceneMode::Additive);
    _currentLoadedScene = levelName;
    OnChangeScene.Invoke(levelName);
    if (engine::GameObject* screen = _loadingScreen.Get()) {
        screen->SetActive(false);
    }
}

void LevelManager::MoveToLoadedScene(engine::GameObject& object) {
    if (engine::Scene* scene = world().GetSceneByName(_currentLoadedScene)) {
        world().MoveToScene(object, *scene);
    }
}

LevelManager* SceneChanger() {
    const ProgressManager* store = ProgressManager::progressManager;
    return store ? store->LevelManager() : nullptr;
}

void ChangeScene(std::string_view sceneName) {
    if (LevelManager* levels = SceneChanger()) {
        levels->ChangeLevel(std::string(sceneName));
    }
}

}  // namespace sarvoli
