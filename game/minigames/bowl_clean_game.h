#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/vec2.h"
#include "game/core/localized_text.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace sarvoli {

class TouchClean;

// The controller of the bowl-cleaning mini-game: after a 2-second wait dirty bowls slide in one at a time
// while the count-down runs; every bowl rubbed clean slides out, counts one bowl and pays one life; when
// the time is up a message tells how many bowls were cleaned, and closing it returns to the menu.
//
// The timer, the wait, the slides and the banner's delay all run on scaled time, so a pause stops them at
// once.
class BowlCleanGame : public engine::Component {
  public:
    enum class GameState { START = 0, GAMEPLAY = 1, PAUSED = 2, END = 3 };

    static constexpr double kReadySeconds = 2;
    static constexpr double kBannerSeconds = 1.6;

    GameState gameState = GameState::START;
    double minutes = 1.5;  // length of a game
    engine::WeakRef<engine::Text> gameTimer;
    engine::WeakRef<engine::GameObject> panelBowlCleaned;  // the banner after each cleaned bowl
    engine::Vec2 inPos;                                    // world points, see BowlCleanAssets
    engine::Vec2 outPos;
    engine::Vec2 middle;
    float inDur = 0.8f;  // seconds
    float outDur = 0.6f;
    // A dirty bowl that carries a TouchClean, its dirt sprite, a child canvas with the clean bar, a bubble
    // emitter and the rubbing sound.
    engine::Template bowlTemplate;
    LocalizedText resultMsg;  // "{N}" stands for the bowls cleaned
    std::string timerText;
    double timer = 0;  // seconds left
    float min = 0;
    float sec = 0;
    double readyTime = kReadySeconds;

    // Stops the controller's running routine, then starts the one of `gameState`.
    virtual void ChangeState();
    // Called once by a bowl whose dirt is gone: counts it, pays its life and slides it out; the next bowl
    // comes when the slide ends.
    void BowlCleaned(TouchClean& bowl);

    int TempLives() const { return tempLives; }
    // The bowl being worked on or sliding out; null until the first bowl comes.
    TouchClean* CurrentBowl() const { return currentBowl_.Get(); }

  protected:
    void Start() override;

  private:
    engine::Routine Waiting();
    engine::Routine Playing();
    engine::Routine Ending();
    void ShowTimer();
    void MakeBowl();
    void BowlLeft(engine::GameObject& bowl);

    int tempLives = 0;
    engine::WeakRef<TouchClean> currentBowl_;
};

// "{0}:{1:00}": whole minutes, then whole seconds with two digits (65.4 s is "1:05"); nothing below 0:00.
std::string BowlTimerText(double secondsLeft);

}  // namespace sarvoli
