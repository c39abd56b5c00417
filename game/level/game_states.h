#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/core/routine.h"
#include "game/level/game_state.h"
#include "game/model/level_run.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace sarvoli {

class ComboPanel;
class CustomerManager;

// The controller of one level of the "Gameplay" scene, from the count-down to the result screen. It is the
// level's run (the money earned in the level, shown with " K", the counts of served and lost customers and
// the combo: their rules are the LevelRun's) on the screen, with the level timer, the pause, and the
// result: stars against the three `turnover` thresholds, the gem of a level's first three-star result, the
// level's best stars and the unlocking of the next level. It switches the customer manager on when serving
// begins and off at the end, and never saves: the next scene's save point does.
//
// There is one in the scene; other parts find it by type. Everything runs on scaled time, so a pause
// (time scale 0) stops the timer, the count-down, the combo and every wait at once.
class GameStates : public engine::Component, public LevelRun {
  public:
    // What the level reports to analytics once its result is recorded: level number, money, stars,
    // customers served, customers lost.
    using AnalyticsReport = std::function<void(int, int, int, int, int)>;

    GameStates() = default;

    GameState gameState = GameState::START;
    engine::WeakRef<engine::Text> moneyCounter;
    engine::WeakRef<engine::Text> moneyResultUI;
    engine::WeakRef<engine::Text> gameTimer;
    engine::WeakRef<engine::GameObject> readySign;
    engine::WeakRef<engine::GameObject> tokenNotice;
    double minutes = 2;  // level length; replaced by the chosen level's
    engine::WeakRef<engine::GameObject> resultCanvas;
    engine::WeakRef<engine::GameObject> pauseCanvas;  // may be absent
    std::array<float, 3> turnover{150, 200, 250};     // money for 1, 2 and 3 stars; replaced likewise
    std::array<engine::WeakRef<engine::GameObject>, 3> starObjects;
    std::array<engine::WeakRef<engine::Button>, 2> resultNav;  // enabled when the count is over or skipped
    bool startCount = false;  // set when the result screen is ready to count; cleared by skip
    bool isPaused = false;
    engine::Color green{0.1f, 0.6f, 0.2f, 1};
    engine::WeakRef<engine::GameObject> tutPanel;
    engine::WeakRef<engine::Button> skipButton;
    engine::WeakRef<ComboPanel> comboPanel;
    engine::WeakRef<engine::Image> comboFill;
    engine::WeakRef<engine::Image> comboBar;
    float moneyResult = 0;
    float countResult = 1;
    std::string timerText;
    int starCollected = 0;
    double timer = 0;  // seconds left
    float min = 0;
    float sec = 0;
    int currentLevel = 1;
    float maxComboTimer = 0;
    bool starDoneCollect = false;
    bool tokenReward = false;

    // Where the finished level is reported; nothing is sent while it is empty.
    AnalyticsReport addAnalytics;

    // Stops every routine of the controller, then starts the one of `gameState`.
    virtual void ChangeState();
    // A collection of money, times the running multiplier (truncated towards zero).
    void AddMoney(int addval);
    // A throw-away penalty; there is no lower bound.
    void SubtractMoney(int subVal);
    void CustomerLostAdd(int addval);
    void CustomerServedAdd(int addval);
    // One collection towards a combo, or (`reset`) a throw-away that starts the count again.
    void ComboAdd(bool reset);
    // A customer paid for its order (`payment` empty when nothing was delivered).
    void CollectOrderPayment(std::optional<int> payment);
    // A bowl or a drink thrown away at `price`.
    void ChargeThrowAway(int price);
    // Toggles the pause; the time scale follows on the next frame.
    void PauseLevel();
    void RestartLevel();
    void SkipCalcResult();

    // The last timer text shown, e.g. "2:09".
    const std::string& TimerText() const { return timerText; }

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Routine GameStart(double wait);
    engine::Routine GamePlay();
    engine::Routine GameEnd();
    engine::Routine CountResult();
    engine::Routine ComboRun();

    CustomerManager* Customers() const;
    void SetCustomersEnabled(bool enabled);
    void ShowMoney();
    void ShowComboCount(bool reset);
    void FlashMoney(engine::Color flash);
    void SplitTimer();
    void RecordResult();
    // The stars the count has reached so far, and the gem's notice with the third.
    void ShowResultStars(float reached);
    // Shows the first `stars` stars, left to right.
    void LightStars(int stars);
    void ShowTokenNotice();
    void FinishCount();
    void ShowNoticeManager(bool shown);

    float _timerUpdateTime = 0;
    engine::RoutineHandle _countResultCoroutine;
};

}  // namespace sarvoli
