#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/life_token.h"

namespace engine {
class GameObject;
}

namespace sarvoli {

// Swaps the content scene (title, menu, level, mini-games) beside the persistent scene, shows the loading
// screen meanwhile and announces every completed change.
class LevelManager : public engine::Component {
  public:
    explicit LevelManager(engine::GameObject* loadingScreen = nullptr) : _loadingScreen(loadingScreen) {}

    // Starts the change routine and returns at once.
    void ChangeLevel(const std::string& levelName);
    // The scene changer's 'ChangeLevelInterstitial', which shows no ad: replaces every loaded scene, the
    // persistent one included.
    void ReplaceAllScenes(const std::string& levelName);
    engine::Routine ChangeLevelAsync(std::string levelName);
    // Objects made at run time by persistent code go into the content scene so that they die with it.
    void MoveToLoadedScene(engine::GameObject& object);

    const std::string& CurrentLoadedScene() const { return _currentLoadedScene; }

    engine::Event<const std::string&> OnChangeScene;

  private:
    engine::WeakRef<engine::GameObject> _loadingScreen;
    std::string _currentLoadedScene;
};

// The run's scene changer, which the progress store holds; null while there is none (a scene built on its
// own in a test).
LevelManager* SceneChanger();

// Every button and rule that leads to another screen goes through here; without a scene changer nothing
// happens.
void ChangeScene(std::string_view sceneName);

}  // namespace sarvoli
