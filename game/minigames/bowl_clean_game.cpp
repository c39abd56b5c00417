/*
 * Runs the game as a chain of routines: Waiting and Playing end by setting gameState and calling
 * ChangeState, which starts the next one. The bowls form a second chain, begun by Waiting:
 * MakeBowl slides one in, BowlCleaned counts it and slides it out, and BowlLeft destroys it and
 * makes the next. The slides' callbacks hold weak references, because a bowl or the controller may
 * be gone when a slide ends.
 */
#include "game/minigames/bowl_clean_game.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"
#include "game/core/level_manager.h"
#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/minigames/touch_clean.h"
#include "game/model/saturating.h"
#include "game/session/session.h"

namespace sarvoli {

namespace {

constexpr const char* kPlaceholder = "{N}";

void Show(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

// Both parts round down: 125.9 gives 2 minutes and floor(5.9) = 5 seconds, "2:05", and 0.9 already
// reads "0:00".
std::string BowlTimerText(double secondsLeft) {
    const double left = std::max(0.0, secondsLeft);
    const auto minutes = static_cast<long long>(std::floor(left / 60));
    const auto seconds = static_cast<long long>(std::floor(std::fmod(left, 60)));
    return fmt::format("{}:{:02}", minutes, seconds);
}

void BowlCleanGame::Start() {
    Show(panelBowlCleaned, false);
    timer = minutes * 60;
    // Shown before the wait, so with the default 1.5 minutes the display reads 1:30 until Playing
    // begins to count down.
    ShowTimer();
    gameState = GameState::START;
    ChangeState();
}

void BowlCleanGame::ShowTimer() {
    const auto left = static_cast<float>(std::max(0.0, timer));
    min = std::floor(left / 60);
    sec = std::floor(std::fmod(left, 60.0f));
    timerText = BowlTimerText(timer);
    if (gameTimer) {
        gameTimer->SetText(timerText);
    }
}

void BowlCleanGame::ChangeState() {
    // Waiting and Playing call ChangeState as their last step, since this stop covers the calling
    // routine too.
    StopAllCoroutines();
    switch (gameState) {
        case GameState::START:
            StartCoroutine(Waiting());
            break;
        case GameState::GAMEPLAY:
            StartCoroutine(Playing());
            break;
        case GameState::END:
            StartCoroutine(Ending());
            break;
        // No routine runs in this state. A change back to GAMEPLAY starts Playing afresh, and it
        // goes on from the seconds left in timer.
        case GameState::PAUSED:
            break;
    }
}

engine::Routine BowlCleanGame::Waiting() {
    co_await engine::WaitForSeconds(readyTime);
    MakeBowl();
    gameState = GameState::GAMEPLAY;
    ChangeState();
}

engine::Routine BowlCleanGame::Playing() {
    // Above 0 by more than the rounding of summed frame times, so a whole number of seconds ends on the
    // frame it should.
    while (timer > engine::kTimeEpsilon) {
        timer -= world().time().deltaTime;
        ShowTimer();
        co_await engine::NextFrame();
    }
    // The last frame can leave timer slightly below 0 or a rounding remainder above it; from here
    // on it is exactly 0.
    timer = 0;
    ShowTimer();
    gameState = GameState::END;
    ChangeState();
}

engine::Routine BowlCleanGame::Ending() {
    // The closing callback captures the session and not the controller, so it does not depend on
    // this component still being alive.
    if (NoticeManager* notices = SessionOf(world()).notices.Get()) {
        notices->ShowMessageReplace(
            Localized(SessionOf(world()), resultMsg), kPlaceholder, std::to_string(tempLives),
            [&session = SessionOf(world())] { FollowFlow(session, FlowEvent::BackToMenu); });
    }
    // A function is a coroutine only if its body has a co_await, co_yield or co_return; this wait
    // is what makes Ending one.
    co_await engine::NextFrame();
}

void BowlCleanGame::MakeBowl() {
    engine::GameObject* bowl = gameObject().scene()->Instantiate(bowlTemplate);
    if (bowl == nullptr) {
        return;
    }
    bowl->transform().SetPosition(inPos);
    bowl->transform().SetRotation(0);
    engine::WeakRef<TouchClean> clean = bowl->GetComponent<TouchClean>();
    if (clean) {
        clean->bowlGameScript = this;
    }
    currentBowl_ = clean;
    // Only x is animated, so the bowl keeps the height of inPos, and its canvas stays out of the
    // slide until the bowl arrives.
    world().Module<engine::TweenManager>().MoveX(bowl->transform(), middle.x, inDur).OnComplete([clean] {
        if (clean) {
            clean->ShowCanvas();
        }
    });
}

// The bowl is counted and its life paid here, when it is found clean: the slide out is only a picture,
// and a player who closes the result message before it ends must still get the life the message counts.
void BowlCleanGame::BowlCleaned(TouchClean& bowl) {
    // tempLives counts this game's bowls for the result message and grows even without a progress
    // store, while the paid life needs one.
    tempLives = SaturatingAdd(tempLives, 1);
    if (ProgressManager* store = SessionOf(world()).ChangeProgress()) {
        store->lives = SaturatingAdd(store->lives, 1);
    }
    engine::WeakRef<BowlCleanGame> self = this;
    engine::WeakRef<engine::GameObject> leaving = &bowl.gameObject();
    world()
        .Module<engine::TweenManager>()
        .MoveX(bowl.transform(), outPos.x, outDur)
        .OnComplete([self, leaving] {
            if (self && leaving) {
                self->BowlLeft(*leaving);
            }
        });
}

void BowlCleanGame::BowlLeft(engine::GameObject& bowl) {
    world().Destroy(&bowl);
    MakeBowl();
    Show(panelBowlCleaned, true);
    // A banner shown again while it is up stays its whole time from the latest bowl.
    CancelInvoke();
    engine::WeakRef<engine::GameObject> banner = panelBowlCleaned;
    // A bowl that leaves 1.5 s after the one before cancels a hide due 0.1 s later, and the banner
    // then stays up until 3.1 s.
    Invoke([banner] { Show(banner, false); }, kBannerSeconds);
}

}  // namespace sarvoli
