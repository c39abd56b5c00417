#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/life_token.h"
#include "game/model/scene_flow.h"

namespace engine {
class GameObject;
}

namespace sarvoli {

class Session;

// Swaps the content scene (title, menu, level, mini-games) beside the persistent scene, shows the loading
// screen meanwhile and announces every completed change. Which screen follows which is the scene flow's
// to say: the screens' buttons ask it through Follow.
class LevelManager : public engine::Component {
  public:
    explicit LevelManager(engine::GameObject* loadingScreen = nullptr) : _loadingScreen(loadingScreen) {}

    // Takes the flow's step for `event` from the screen now shown: starts loading the step's scene, or only
    // records a screen shown over the loaded one. Says whether the event led anywhere from here.
    bool Follow(FlowEvent event);

    // Starts the change routine and returns at once.
    void ChangeLevel(const std::string& levelName);
    // The scene changer's 'ChangeLevelInterstitial', which shows no ad: replaces every loaded scene, the
    // persistent one included.
    void ReplaceAllScenes(const std::string& levelName);
    engine::Routine ChangeLevelAsync(std::string levelName);
    // Objects made at run time by persistent code go into the content scene so that they die with it.
    void MoveToLoadedScene(engine::GameObject& object);

    const std::string& CurrentLoadedScene() const { return _currentLoadedScene; }
    const SceneFlow& Flow() const { return flow_; }

    engine::Event<const std::string&> OnChangeScene;

  private:
    engine::WeakRef<engine::GameObject> _loadingScreen;
    std::string _currentLoadedScene;
    SceneFlow flow_;
};

// The run's scene changer, which the progress store holds; null while there is none (a scene built on its
// own in a test).
LevelManager* SceneChanger(const Session& session);

// Every button and rule that leads to another screen goes through here: the scene flow's step for `event`.
// Without a scene changer, or when the event leads nowhere from the screen shown, nothing happens.
void FollowFlow(const Session& session, FlowEvent event);

// Goes straight to a scene, whichever screen is shown: for tests and the designer's tools. Without a scene
// changer nothing happens.
void ChangeScene(const Session& session, std::string_view sceneName);

// The content scene a screen is shown in, and the screen a content scene shows (none for another scene).
std::string_view SceneOf(Screen screen);
std::optional<Screen> ScreenOf(std::string_view sceneName);

}  // namespace sarvoli
