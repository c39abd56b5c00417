/*
 * Runs the offer from the screen's first frame to the payout. Update checks the wait each frame
 * until a video goes up. AskToPlayAds leads through a dialog to PlayRewardAds, which fixes the
 * amount and hands the ads manager its callbacks; DoubleMoneySuccess then books that amount.
 * videoShown_ is the shared switch: while it is set, Update leaves the button alone and no second
 * video can be asked for, and an ad that ends unpaid clears it.
 */
#include "game/ads/double_money_bonus.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/core/level_manager.h"
#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/level/game_states.h"
#include "game/model/saturating.h"
#include "game/session/session.h"

namespace sarvoli {

// The caption is copied before the first SetButtonState can overwrite it with the wait text; the
// offer is later restored from this copy.
DoubleMoneyBonus::DoubleMoneyBonus(Wiring wiring)
    : ask(std::move(wiring.ask)),
      message(std::move(wiring.message)),
      waitText(std::move(wiring.waitText)),
      thisButton(wiring.thisButton),
      label_(wiring.label),
      offerText_(wiring.label ? wiring.label->GetText() : std::string()),
      gameStates(wiring.gameStates) {}

void DoubleMoneyBonus::Start() {
    if (!gameStates) {
        gameStates = world().FindObjectOfType<GameStates>();
    }
    if (!Offered()) {
        gameObject().SetActive(false);
        return;
    }
    SetButtonState(AdWaitOver());
}

void DoubleMoneyBonus::Update() {
    // Every frame, so the minutes left count down and the offer is back the moment the wait is over.
    if (!videoShown_) {
        SetButtonState(AdWaitOver());
    }
}

void DoubleMoneyBonus::OnDestroy() {
    WatchForAnUnpaidEnd(false);
}

bool DoubleMoneyBonus::Offered() const {
    // Doubling a loss would take money for watching a video.
    return gameStates && gameStates->money > 0;
}

// The moment of nextAdTime itself still counts as waiting. Without progress the answer is no, so
// the button stays unusable.
bool DoubleMoneyBonus::AdWaitOver() const {
    const ProgressManager* progress = SessionOf(world()).Progress();
    return progress != nullptr && world().clock().Now() > progress->nextAdTime;
}

void DoubleMoneyBonus::SetButtonState(bool usable) {
    if (engine::Text* label = label_.Get(); label != nullptr && !videoShown_) {
        label->SetText(usable ? offerText_ : WaitText());
    }
    if (thisButton) {
        thisButton->SetInteractable(usable);
    }
}

std::string DoubleMoneyBonus::WaitText() const {
    std::string text = Localized(SessionOf(world()), waitText);
    const ProgressManager* progress = SessionOf(world()).Progress();
    if (progress == nullptr) {
        return text;
    }
    // Part minutes are cut off: 2 minutes 30 seconds left shows 2, and the last minute shows 0.
    const auto minutes =
        static_cast<long long>((progress->nextAdTime - world().clock().Now()).TotalMinutes());
    // Just the first x is replaced, so "x min" with 5 left becomes "5 min"; a text without an x is
    // shown as it stands.
    if (const std::size_t x = text.find('x'); x != std::string::npos) {
        text.replace(x, 1, std::to_string(minutes));
    }
    return text;
}

// Calling this twice with the same value changes nothing, so there is at most one subscription.
// OnDestroy relies on it to drop a subscription that would otherwise still point at the destroyed
// component.
void DoubleMoneyBonus::WatchForAnUnpaidEnd(bool watch) {
    AdsManager* ads = SessionOf(world()).ads.Get();
    if (watch == watchingForUnpaidEnd_ || ads == nullptr) {
        return;
    }
    if (watch) {
        ads->OnAdEndsWithoutReward.Subscribe(this, &DoubleMoneyBonus::OnAdEndedUnpaid);
    } else {
        ads->OnAdEndsWithoutReward.Unsubscribe(this, &DoubleMoneyBonus::OnAdEndedUnpaid);
    }
    watchingForUnpaidEnd_ = watch;
}

void DoubleMoneyBonus::OnAdEndedUnpaid() {
    // Nothing was paid and no wait started: the next frame offers the video again.
    WatchForAnUnpaidEnd(false);
    videoShown_ = false;
}

void DoubleMoneyBonus::AskToPlayAds() {
    if (NoticeManager* notices = SessionOf(world()).notices.Get()) {
        // The dialog may be answered after this component is gone, so the callback holds a weak
        // reference and checks it.
        const engine::WeakRef<DoubleMoneyBonus> self(this);
        notices->ShowDialog(
            Localized(SessionOf(world()), ask),
            [self] {
                if (self) {
                    self->PlayRewardAds();
                }
            },
            {}, notices->Yes(), notices->No());
    }
}

void DoubleMoneyBonus::PlayRewardAds() {
    AdsManager* ads = SessionOf(world()).ads.Get();
    if (ads == nullptr || videoShown_ || !Offered()) {
        return;
    }
    // Taken before the video, so the payout does not depend on what gameStates holds by the time
    // the reward arrives.
    earnedMoney = gameStates->money;
    // A request that finds no video ready is dropped without a word: the button then stays usable.
    bool shown = false;
    // The listener writes to a local variable, so it must be unsubscribed before this method
    // returns. It notices an ad that starts during the ShowRewarded call.
    const engine::SubscriptionId watch = ads->OnAdPlay.Subscribe([&shown] { shown = true; });
    ads->ShowRewarded(WhileAlive(*this, AdSuccess([this] { DoubleMoneySuccess(); })),
                      WhileAlive(*this, AdFailure([](const std::string& reason) {
                          engine::log::Warning("Rewarded Ads error: {}", reason);
                      })));
    ads->OnAdPlay.Unsubscribe(watch);
    if (shown) {
        // Set before SetButtonState, which then disables the button but keeps the caption instead
        // of writing the wait text.
        videoShown_ = true;
        SetButtonState(false);
        WatchForAnUnpaidEnd(true);
    }
}

void DoubleMoneyBonus::DoubleMoneySuccess() {
    ProgressManager* progress = SessionOf(world()).ChangeProgress();
    if (progress == nullptr) {
        return;
    }
    progress->money = SaturatingAdd(progress->money, earnedMoney);
    progress->allTimeRevenue = SaturatingAdd(progress->allTimeRevenue, earnedMoney);
    // With earnedMoney at 30, 30 is added above and the message names 60. Widening before the
    // doubling keeps a large amount from overflowing int.
    const std::string text = Localized(SessionOf(world()), message) + " Rp. " +
                             std::to_string(2 * static_cast<long long>(earnedMoney)) + " K";
    if (NoticeManager* notices = SessionOf(world()).notices.Get()) {
        // The callback captures the session and not this component, so it does not need the
        // component to be alive when the message is closed.
        notices->ShowMessage(text,
                             [&session = SessionOf(world())] { FollowFlow(session, FlowEvent::BackToMenu); });
    }
}

}  // namespace sarvoli
