/*
 * Drives a level through three stages: ChangeState stops the running routines and starts the one
 * for gameState, GameStart and Update choose the next stage, and each sets gameState before
 * calling ChangeState. Gains, losses and combo steps go first through the LevelRun base, and the
 * methods here then redraw the texts and bars from its fields. At the end GameEnd credits the
 * money, and CountResult records the stars before it animates the figure, so skipping the
 * animation changes only what is displayed. The customer manager, notice manager and progress
 * store are looked up through the session, and a null one is passed over.
 */
#include "game/level/game_states.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/level_manager.h"
#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/core/shown.h"
#include "game/level/combo_panel.h"
#include "game/level/customer_manager.h"
#include "game/model/level_result.h"
#include "game/model/saturating.h"
#include "game/session/session.h"

namespace sarvoli {

namespace {

constexpr double kCountDownSeconds = 3;
constexpr float kCountRate = 0.2f;  // share of the result count per second: the count lasts 5 s
constexpr float kFlashSeconds = 1;
constexpr engine::Color kInkBlack{0, 0, 0, 1};
constexpr engine::Color kLossRed{1, 0, 0, 1};

// The result screen's figure, rounded half away from zero. A total of nothing reads "0 K", as on the
// running display: the bare " K" that a format printing no digit for zero gives told the player nothing.
std::string ResultText(float value) {
    // Rounding comes before the zero test: -0.4 becomes -0.0, which compares equal to 0 and prints
    // "0 K" instead of "-0 K". 2.5 gives "3 K", where the format alone would round half to even
    // and print "2 K".
    const double rounded = std::round(static_cast<double>(value));
    return fmt::format("{:.0f} K", rounded == 0 ? 0.0 : rounded);
}

void SetInteractable(const engine::WeakRef<engine::Button>& button, bool interactable) {
    if (button) {
        button->SetInteractable(interactable);
    }
}

void SetFill(const engine::WeakRef<engine::Image>& image, float amount) {
    if (image) {
        image->SetFillAmount(amount);
    }
}

// Without a progress store the tutorial counts as done; otherwise GameStart would wait for flags
// that nobody can set.
bool LevelTutorialDone(const Session& session) {
    const ProgressManager* store = session.Progress();
    return store == nullptr || (store->gameTutsDone && store->comboExplain);
}

}  // namespace

void GameStates::Start() {
    SetCustomersEnabled(false);
    maxComboTimer = comboTimer;
    currentLevel = 1;
    // A record with no customer types is treated as no chosen level: the scene's own minutes and
    // turnover stay, and the level number stays 1.
    if (const ProgressManager* store = SessionOf(world()).Progress();
        store && !store->levelDiff.customerType.empty()) {
        minutes = store->levelDiff.minutes;
        turnover = store->levelDiff.turnover;
        currentLevel = store->levelDiff.currentLevel;
    }
    ShowMoney();
    timer = minutes * 60;
    SplitTimer();
    gameState = GameState::START;
    ChangeState();
}

void GameStates::Update() {
    const double now = world().time().time;
    // The next step is due one second after this frame, not after the last due time, so a slow
    // frame takes off one second at most and nothing is caught up. Under a pause the scaled time
    // stands still and no step comes due.
    if (gameState == GameState::GAMEPLAY && now > _timerUpdateTime) {
        timer -= 1;
        SplitTimer();
        _timerUpdateTime = static_cast<float>(now + 1);
    }
    // Less than one second is left. A level shorter than a second starts below zero after its first
    // step, where the whole minutes and seconds never both read 0 again, so that ends it too.
    if (gameState == GameState::GAMEPLAY && ((min == 0 && sec == 0) || timer < 0)) {
        // Written over SplitTimer's text because a timer below zero splits badly: -0.5 would read
        // "-1:-1".
        timerText = "0:00";
        if (gameTimer) {
            gameTimer->SetText(timerText);
        }
        gameState = GameState::END;
        ChangeState();
    }
    // Set again each frame from isPaused, so a time scale set elsewhere lasts only until the next
    // Update.
    world().time().timeScale = isPaused ? 0 : 1;
}

// GameStart calls this while it is itself one of the routines being stopped, so the call has to
// stay its last statement. A ComboRun still going when the level ends is stopped here too.
void GameStates::ChangeState() {
    StopAllCoroutines();
    switch (gameState) {
        case GameState::START:
            StartCoroutine(GameStart(kCountDownSeconds));
            break;
        case GameState::GAMEPLAY:
            StartCoroutine(GamePlay());
            break;
        case GameState::END:
            StartCoroutine(GameEnd());
            break;
    }
}

engine::Routine GameStates::GameStart(double wait) {
    if (!LevelTutorialDone(SessionOf(world()))) {
        if (!ShownSelf(tutPanel)) {
            Show(tutPanel, true);
        }
        // The state stays START during this wait, so Update takes nothing off the level timer
        // while the tutorial is open.
        co_await engine::WaitUntil([&session = SessionOf(world())] { return LevelTutorialDone(session); });
    }
    Show(readySign, true);
    co_await engine::WaitForSeconds(wait);
    gameState = GameState::GAMEPLAY;
    ChangeState();
}

engine::Routine GameStates::GamePlay() {
    SetCustomersEnabled(true);
    // The wait is what makes this function a coroutine; with no co_await or co_return in the body
    // it would be a plain function that returns no Routine.
    co_await engine::NextFrame();
}

engine::Routine GameStates::GameEnd() {
    ShowNoticeManager(true);
    ProgressManager* store = SessionOf(world()).ChangeProgress();
    // Read before the canvas is shown below: a canvas already up means the money has been
    // credited, and a second run of this routine must not add it again.
    const bool resultShown = ShownInHierarchy(resultCanvas);
    if (store && !resultShown) {
        store->money = SaturatingAdd(store->money, money);
        store->allTimeRevenue = SaturatingAdd(store->allTimeRevenue, money);
    }
    if (CustomerManager* customers = Customers()) {
        customers->GameEnd();
        customers->ClearAllCustomer();
        customers->SetEnabled(false);
    }
    Show(resultCanvas, true);
    FollowFlow(SessionOf(world()), FlowEvent::LevelOver);
    // Only the level number is passed on, so the stars earned play no part in unlocking.
    if (store) {
        store->levelFinished = LevelFinishedAfter(store->levelFinished, currentLevel);
    }
    // The handle is kept so that SkipCalcResult can stop the count alone and leave other routines
    // running.
    _countResultCoroutine = StartCoroutine(CountResult());
    co_await engine::NextFrame();
}

engine::Routine GameStates::CountResult() {
    // Recording precedes the wait for startCount, so the stars and the gem are already in the
    // store if the player skips or the count never starts.
    if (!starDoneCollect) {
        RecordResult();
    }
    co_await engine::WaitUntil([this] { return startCount; });
    while (countResult > 0) {
        // countResult is the share still to count, falling from 1 to 0. With 250 earned, after 2 s
        // it is 0.6 and the figure reads 250 × 0.4 = 100. The last step usually lands below 0, and
        // the clamp then makes the figure end on the full sum.
        countResult -= kCountRate * static_cast<float>(world().time().deltaTime);
        moneyResult = std::clamp(1 - countResult, 0.0f, 1.0f) * static_cast<float>(money);
        if (moneyResultUI) {
            moneyResultUI->SetText(ResultText(moneyResult));
        }
        ShowResultStars(moneyResult);
        co_await engine::NextFrame();
    }
    FinishCount();
}

void GameStates::RecordResult() {
    starCollected = StarsFor(static_cast<float>(money), turnover);
    if (ProgressManager* store = SessionOf(world()).ChangeProgress()) {
        const CustomerManager* customers = Customers();
        // The customer manager's level name comes first; the chosen level's record serves only
        // when there is no manager.
        const std::string& key = customers ? customers->levelName : store->levelDiff.levelName;
        if (key.empty()) {
            // A record without a name could never be shown by the level list, and would be saved for ever.
            engine::log::Warning("The level has no name; its {} stars are not recorded", starCollected);
        } else {
            // A level with no entry yet goes to RecordStars as an empty optional, which keeps
            // "never finished" distinct from a stored result of zero stars.
            const auto best = store->starsAchieved.find(key);
            const StarRecord record =
                RecordStars(starCollected,
                            best == store->starsAchieved.end() ? std::nullopt : std::optional(best->second));
            if (record.newBest) {
                store->starsAchieved[key] = starCollected;
            }
            if (record.gemEarned) {
                store->token = SaturatingAdd(store->token, 1);
                tokenReward = true;
            }
        }
    }
    if (addAnalytics) {
        addAnalytics(currentLevel, money, starCollected, customerServed, customerLose);
    }
    // Set last, once everything is recorded; it keeps a later CountResult from granting a second
    // gem or reporting the level twice.
    starDoneCollect = true;
}

void GameStates::ShowResultStars(float reached) {
    const int stars = StarsFor(reached, turnover);
    LightStars(stars);
    if (stars == 3) {
        ShowTokenNotice();
    }
}

// Stars are only switched on here, so the count can call this each frame with the same or a higher
// number. `stars` must not exceed 3, the size of starObjects; 0 lights none.
void GameStates::LightStars(int stars) {
    for (int k = 0; k < stars; ++k) {
        Show(starObjects[static_cast<std::size_t>(k)], true);
    }
}

void GameStates::ShowTokenNotice() {
    // The count calls this in each frame from the third star on, so the notice is opened only if
    // it is not already showing.
    if (tokenReward && !ShownSelf(tokenNotice)) {
        Show(tokenNotice, true);
    }
}

void GameStates::FinishCount() {
    SetInteractable(skipButton, false);
    SetInteractable(resultNav[0], true);
    SetInteractable(resultNav[1], true);
}

// Draws the final result from money itself, so it does not matter how far the count had come or
// whether it had begun.
void GameStates::SkipCalcResult() {
    LightStars(StarsFor(static_cast<float>(money), turnover));
    ShowTokenNotice();
    if (moneyResultUI) {
        moneyResultUI->SetText(ResultText(static_cast<float>(money)));
    }
    FinishCount();
    // Without this the count would write its partial figure over the final one on the next frame.
    StopCoroutine(_countResultCoroutine);
    startCount = false;
}

void GameStates::AddMoney(int addval) {
    Earn(addval);
    ShowMoney();
    FlashMoney(green);
}

void GameStates::SubtractMoney(int subVal) {
    Spend(subVal);
    ShowMoney();
    FlashMoney(kLossRed);
}

void GameStates::CustomerLostAdd(int addval) {
    customerLose = SaturatingAdd(customerLose, addval);
}

void GameStates::CustomerServedAdd(int addval) {
    customerServed = SaturatingAdd(customerServed, addval);
}

void GameStates::ComboAdd(bool reset) {
    const bool comboStarted = reset ? BreakCount() : CountCollection();
    ShowComboCount(reset);
    // At most one ComboRun may be alive: each calls StepCombo with the full frame time, so two
    // would use up the combo twice as fast.
    if (comboStarted) {
        StartCoroutine(ComboRun());
    }
}

void GameStates::CollectOrderPayment(std::optional<int> payment) {
    const Collection collection = CollectPayment(payment);
    // The count is redrawn even when nothing was paid; the money text and its flash are left for a
    // real payment.
    ShowComboCount(false);
    if (collection.comboStarted) {
        StartCoroutine(ComboRun());
    }
    if (collection.paid) {
        ShowMoney();
        FlashMoney(green);
    }
}

void GameStates::ChargeThrowAway(int price) {
    const bool comboStarted = ThrowAway(price);
    ShowMoney();
    FlashMoney(kLossRed);
    ShowComboCount(true);
    if (comboStarted) {
        StartCoroutine(ComboRun());
    }
}

// The combo bar shows the time left; the count's fill keeps its value when the combo ends, until the next
// collection or throw-away.
engine::Routine GameStates::ComboRun() {
    if (comboPanel) {
        comboPanel->TransitionIn();
    }
    // StepCombo takes the frame's time off and returns false once the combo is over. With
    // maxComboTimer 10 and 4 s left the bar is filled to 0.4; a maximum of 0 shows an empty bar
    // instead of dividing by zero.
    while (StepCombo(static_cast<float>(world().time().deltaTime))) {
        SetFill(comboBar, maxComboTimer > 0 ? comboTimeLeft / maxComboTimer : 0);
        co_await engine::NextFrame();
    }
    if (comboPanel) {
        comboPanel->TransitionOut();
    }
}

void GameStates::PauseLevel() {
    isPaused = !isPaused;
    NoticeManager* notices = SessionOf(world()).notices.Get();
    // pauseCanvas may be the notice manager's own screen or a separate one; only the former needs
    // its buttons wired.
    const bool noticePauseScreen = notices && pauseCanvas && pauseCanvas == notices->Parts().pauseScreen;
    if (isPaused && noticePauseScreen) {
        // The notice manager's pause screen wires its buttons to this level: each leaves the pause first, so
        // time runs again in the level played anew or in the menu.
        const engine::WeakRef<GameStates> self(this);
        // The weak reference covers a button pressed after this component is gone, and the
        // isPaused test keeps a second press from toggling the pause back on.
        const auto resume = [self] {
            if (self && self->isPaused) {
                self->PauseLevel();
            }
        };
        notices->ShowPauseScreen(
            resume,
            [self, resume] {
                resume();
                if (self) {
                    self->RestartLevel();
                }
            },
            [resume, &session = SessionOf(world())] {
                resume();
                FollowFlow(session, FlowEvent::BackToMenu);
            });
    } else {
        // Leaving a pause comes through here for both kinds of screen, since isPaused is false by
        // then, and this call hides the canvas.
        Show(pauseCanvas, isPaused);
    }
    ShowNoticeManager(isPaused);
}

void GameStates::RestartLevel() {
    FollowFlow(SessionOf(world()), FlowEvent::Restart);
}

CustomerManager* GameStates::Customers() const {
    return SessionOf(world()).customers.Get();
}

void GameStates::SetCustomersEnabled(bool enabled) {
    if (CustomerManager* customers = Customers()) {
        customers->SetEnabled(enabled);
    }
}

void GameStates::ShowMoney() {
    if (moneyCounter) {
        moneyCounter->SetText(fmt::format("{} K", money));
    }
}

void GameStates::ShowComboCount(bool reset) {
    // The casts keep the share from being an integer division: 2 of 5 gives 0.4, not 0.
    SetFill(comboFill, reset ? 0 : static_cast<float>(comboCount) / static_cast<float>(comboThreshold));
}

void GameStates::FlashMoney(engine::Color flash) {
    if (!moneyCounter) {
        return;
    }
    auto& tweens = world().Module<engine::TweenManager>();
    // A new gain or loss takes over the colour at once rather than fighting the previous flash.
    tweens.KillTarget(moneyCounter.Get());
    // The tweens run one after the other, and each sequence ends in black, so a flash that
    // replaces another still brings the text back to its normal colour.
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.Append(engine::UiTweens::ColorTo(tweens, *moneyCounter, flash, kFlashSeconds));
    sequence.Append(engine::UiTweens::ColorTo(tweens, *moneyCounter, kInkBlack, kFlashSeconds));
}

// 129.6 s gives min 2 and sec 9, shown as "2:09". Both are rounded down, so 0.6 s left already
// gives 0 and 0, the pair Update takes as the end of the level.
void GameStates::SplitTimer() {
    const float seconds = static_cast<float>(timer);
    min = std::floor(seconds / 60.0f);
    sec = std::floor(std::fmod(seconds, 60.0f));
    timerText = fmt::format("{:.0f}:{:02.0f}", min, sec);
    if (gameTimer) {
        gameTimer->SetText(timerText);
    }
}

void GameStates::ShowNoticeManager(bool shown) {
    if (NoticeManager* notices = SessionOf(world()).notices.Get()) {
        notices->gameObject().SetActive(shown);
    }
}

}  // namespace sarvoli
