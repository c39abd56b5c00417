/*
 * Shows the token count and runs two independent count-downs, one for the next video and one for
 * the next share. Update polls the store each frame: it redraws the count when it differs from the
 * one last shown, and starts a count-down routine when a date-time lies ahead and none is running
 * for it. Each routine then refreshes its own text until the time is up.
 */
#include "game/ads/bonus_display.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {

BonusDisplay::BonusDisplay(Wiring wiring)
    : bonusText(wiring.bonusText),
      indicator(wiring.indicator),
      adWaitPanel(wiring.adWaitPanel),
      adWaitText(wiring.adWaitText),
      fbWaitPanel(wiring.fbWaitPanel),
      fbWaitText(wiring.fbWaitText) {}

void BonusDisplay::Start() {
    const ProgressManager* progress = SessionOf(world()).Progress();
    if (progress == nullptr) {
        return;
    }
    bonus = progress->BonusToken;
    ShowBonus();
    // Only ever switches the marker on; with no tokens it keeps the state it already has until
    // Update sees the count change.
    if (bonus > 0 && indicator) {
        indicator->SetActive(true);
    }
}

void BonusDisplay::Update() {
    const ProgressManager* progress = SessionOf(world()).Progress();
    if (progress == nullptr) {
        return;
    }
    if (progress->BonusToken != bonus) {
        bonus = progress->BonusToken;
        ShowBonus();
        if (indicator) {
            indicator->SetActive(bonus > 0);
        }
    }
    StartCountDownWhenDue(&ProgressManager::nextAdTime, adWaiting, timeToFill, adWaitText, adWaitPanel);
    StartCountDownWhenDue(&ProgressManager::nextFBShareTime, fbWaiting, fbTimeToFill, fbWaitText,
                          fbWaitPanel);
}

void BonusDisplay::ShowBonus() {
    if (bonusText) {
        // Pads to at least two digits: 7 becomes "07", while 100 stays "100".
        bonusText->SetText(fmt::format("{:02}", bonus));
    }
}

void BonusDisplay::StartCountDownWhenDue(engine::DateTime ProgressManager::*due, bool& waiting,
                                         engine::TimeSpan& left, engine::WeakRef<engine::Text>& text,
                                         engine::WeakRef<engine::GameObject>& panel) {
    const ProgressManager* progress = SessionOf(world()).Progress();
    // The waiting flag keeps Update from starting another routine on every frame of the same wait.
    // The store is not checked for null here because Update, the only caller, has already done so.
    if (waiting || !(progress->*due > world().clock().Now())) {
        return;
    }
    if (panel) {
        panel->SetActive(true);
    }
    StartCoroutine(CountDown(due, waiting, left, text, panel));
}

engine::TimeSpan BonusDisplay::Remaining(engine::DateTime ProgressManager::*due) const {
    const ProgressManager* progress = SessionOf(world()).Progress();
    // The date-time is read from the store on each call, so a running count-down follows when the
    // store moves it. Zero for a missing store ends the loop in CountDown.
    return progress ? progress->*due - world().clock().Now() : engine::TimeSpan::Zero;
}

engine::Routine BonusDisplay::CountDown(engine::DateTime ProgressManager::*due, bool& waiting,
                                        engine::TimeSpan& left, engine::WeakRef<engine::Text>& text,
                                        engine::WeakRef<engine::GameObject>& panel) {
    // The flag, span, text and panel are references held across frames, so they must live as long
    // as the routine; the callers pass members of this component.
    waiting = true;
    left = Remaining(due);
    while (left > engine::TimeSpan::Zero) {
        // Measured again after the loop's test, so the last pass can show zero or a slightly
        // negative span: with 10 ms left and a 16 ms frame, the next pass shows -6 ms and the
        // panel is hidden a frame later.
        left = Remaining(due);
        if (text) {
            text->SetText(engine::FormatCountdown(left));
        }
        co_await engine::NextFrame();
    }
    // Lets Update start a fresh count-down once the store holds a later date-time.
    waiting = false;
    if (panel) {
        panel->SetActive(false);
    }
}

}  // namespace sarvoli
