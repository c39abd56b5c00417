/*
 * Carries out screen changes: an event goes to the scene flow, and its step either starts a load
 * or is recorded at once. A load runs as a coroutine over several frames, and the flow learns of
 * the new screen only when it completes. The free functions reach the changer through the
 * session's progress store and map screens to scene names and back.
 */
#include "game/core/level_manager.h"

#include "engine/core/world.h"
#include "game/core/constants.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {

bool LevelManager::Follow(FlowEvent event) {
    const std::optional<FlowStep> step = flow_.Next(event);
    if (!step) {
        return false;
    }
    if (step->loadsScene) {
        ChangeLevel(std::string(SceneOf(step->to)));
    } else {
        flow_.Arrive(step->to);
    }
    return true;
}

void LevelManager::ChangeLevel(const std::string& levelName) {
    StartCoroutine(ChangeLevelAsync(levelName));
}

void LevelManager::ReplaceAllScenes(const std::string& levelName) {
    if (engine::GameObject* screen = _loadingScreen.Get()) {
        screen->SetActive(true);
    }
    world().LoadSceneAsync(levelName, engine::LoadSceneMode::Single);
}

// The name is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the first co_await.
engine::Routine LevelManager::ChangeLevelAsync(std::string levelName) {
    if (engine::GameObject* screen = _loadingScreen.Get()) {
        screen->SetActive(true);
    }
    // The first change has no content scene to unload. On a restart the old "Gameplay" goes before
    // the new one loads, so lookups by name find the fresh one.
    if (!_currentLoadedScene.empty() && world().GetSceneByName(_currentLoadedScene)) {
        co_await world().UnloadSceneAsync(_currentLoadedScene);
    }
    co_await world().LoadSceneAsync(levelName, engine::LoadSceneMode::Additive);
    _currentLoadedScene = levelName;
    if (const std::optional<Screen> screen = ScreenOf(levelName)) {
        flow_.Arrive(*screen);
    }
    // Listeners run after the scene name and flow are updated, and before the loading screen is
    // hidden.
    OnChangeScene.Invoke(levelName);
    if (engine::GameObject* screen = _loadingScreen.Get()) {
        screen->SetActive(false);
    }
}

void LevelManager::MoveToLoadedScene(engine::GameObject& object) {
    // With no content scene loaded, the object stays in the scene it is in.
    if (engine::Scene* scene = world().GetSceneByName(_currentLoadedScene)) {
        world().MoveToScene(object, *scene);
    }
}

LevelManager* SceneChanger(const Session& session) {
    const ProgressManager* store = session.Progress();
    return store ? store->LevelManager() : nullptr;
}

void FollowFlow(const Session& session, FlowEvent event) {
    if (LevelManager* levels = SceneChanger(session)) {
        levels->Follow(event);
    }
}

void ChangeScene(const Session& session, std::string_view sceneName) {
    if (LevelManager* levels = SceneChanger(session)) {
        levels->ChangeLevel(std::string(sceneName));
    }
}

std::string_view SceneOf(Screen screen) {
    switch (screen) {
        case Screen::Title:
            return Constants::TitleScreen;
        case Screen::Menu:
            return Constants::MenuScreen;
        case Screen::Level:
        case Screen::Result:
            return Constants::GamePlay;
        case Screen::BowlCleaning:
            return Constants::BowlCleaning;
        case Screen::BonusStage:
            return Constants::BonusStage;
        case Screen::StartUp:
            break;
    }
    return {};
}

std::optional<Screen> ScreenOf(std::string_view sceneName) {
    // Result is left out because it shares "Gameplay" with Level, so a freshly loaded "Gameplay"
    // counts as Level. StartUp has no scene, and its empty name must not match.
    constexpr Screen kContentScreens[] = {Screen::Title, Screen::Menu, Screen::Level, Screen::BowlCleaning,
                                          Screen::BonusStage};
    for (const Screen screen : kContentScreens) {
        if (SceneOf(screen) == sceneName) {
            return screen;
        }
    }
    return std::nullopt;
}

}  // namespace sarvoli
