#pragma once

#include <optional>

namespace sarvoli {

// The screens of a run after the persistent scene is up. Each is one content scene, except the result,
// which is shown over the level's own scene.
enum class Screen { StartUp, Title, Menu, Level, Result, BowlCleaning, BonusStage };

// What leads from one screen to another: a tap, the end of a level, the save being loaded.
enum class FlowEvent {
    SaveLoaded,
    StartGame,
    BackToTitle,
    ChooseLevel,
    LevelOver,
    Restart,
    BackToMenu,
    PlayBowlCleaning,
    PlayBonusStage,
};

// Where an event leads, and whether getting there loads another content scene.
struct FlowStep {
    Screen to = Screen::StartUp;
    bool loadsScene = true;

    bool operator==(const FlowStep&) const = default;
};

// The path through the game's screens: start-up → title → menu → level → result → menu, and the menu's
// two mini-games and back. Every scene change a player can cause is one of its steps; a step that is not
// (a restart asked for on the menu) leads nowhere.
class SceneFlow {
  public:
    Screen Current() const { return current_; }

    // The step `event` takes from the current screen; none when it leads nowhere from here.
    std::optional<FlowStep> Next(FlowEvent event) const;

    // The screen now shown, however it was reached: a step's scene finished loading, a designer opened a
    // level directly, the bot started its next level.
    void Arrive(Screen screen) { current_ = screen; }

  private:
    Screen current_ = Screen::StartUp;
};

}  // namespace sarvoli
