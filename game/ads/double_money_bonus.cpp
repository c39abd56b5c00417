/*
 * Offers to double the money of a level in return for a rewarded video. Start hides the object
 * when there is nothing to double, and otherwise sets the button by the ad wait. AskToPlayAds
 * opens the dialog, a yes leads to PlayRewardAds, and the video's success callback pays through
 * DoubleMoneySuccess. Two members link these steps: earnedMoney carries the amount across the
 * video, and videoShown_ keeps the button off once a video has played.
 */
#include "game/ads/double_money_bonus.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/core/constants.h"
#include "game/core/level_manager.h"
#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/core/saturating.h"
#include "game/level/game_states.h"

namespace sarvoli {

DoubleMoneyBonus::DoubleMoneyBonus(Wiring wiring)
    : ask(std::move(wiring.ask)),
      message(std::move(wiring.message)),
      waitText(std::move(wiring.waitText)),
      thisButton(wiring.thisButton),
      label_(wiring.label),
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
    // Only ever switches the button on; switching it off is left to Start and PlayRewardAds.
    if (!videoShown_ && AdWaitOver()) {
        SetButtonState(true);
    }
}

bool DoubleMoneyBonus::Offered() const {
    // Doubling a loss would take money for watching a video.
    return gameStates && gameStates->money > 0;
}

bool DoubleMoneyBonus::AdWaitOver() const {
    const ProgressManager* progress = ProgressManager::progressManager;
    // Without a store the wait never counts as over, so the button stays off.
    return progress != nullptr && world().clock().Now() > progress->nextAdTime;
}

void DoubleMoneyBonus::SetButtonState(bool usable) {
    const ProgressManager* progress = ProgressManager::progressManager;
    if (!usable && progress != nullptr && label_ && !videoShown_) {
        // The cast drops the fraction: 14 minutes 59 seconds gives 14, and less than a minute
        // gives 0. Only the first x in the text is replaced, and a text without one is shown as it
        // is.
        const auto minutes =
            static_cast<long long>((progress->nextAdTime - world().clock().Now()).TotalMinutes());
        std::string text = Localized(waitText);
        if (const std::size_t x = text.find('x'); x != std::string::npos) {
            text.replace(x, 1, std::to_string(minutes));
        }
        label_->SetText(std::move(text));
    }
    if (thisButton) {
        thisButton->SetInteractable(usable);
    }
}

void DoubleMoneyBonus::AskToPlayAds() {
    if (NoticeManager* notices = NoticeManager::instance) {
        // The dialog may outlast this button, so its callback holds a weak reference and does
        // nothing once the button is gone.
        const engine::WeakRef<DoubleMoneyBonus> self(this);
        notices->ShowDialog(
            Localized(ask),
            [self] {
                if (self) {
                    self->PlayRewardAds();
                }
            },
            {}, notices->Yes(), notices->No());
    }
}

void DoubleMoneyBonus::PlayRewardAds() {
    AdsManager* ads = AdsManager::Instance;
    if (ads == nullptr || videoShown_ || !Offered()) {
        return;
    }
    // Noted before the video, so a later change to the level's money does not alter the payment.
    earnedMoney = gameStates->money;
    // A request that finds no video ready is dropped without a word: the button then stays usable.
    bool shown = false;
    // The handler writes to a local variable, so it must be unsubscribed before this method
    // returns. It notices only a video that starts during the ShowRewarded call.
    const engine::SubscriptionId watch = ads->OnAdPlay.Subscribe([&shown] { shown = true; });
    ads->ShowRewarded(WhileAlive(*this, AdSuccess([this] { DoubleMoneySuccess(); })),
                      WhileAlive(*this, AdFailure([](const std::string& reason) {
                          engine::log::Warning("Rewarded Ads error: {}", reason);
                      })));
    ads->OnAdPlay.Unsubscribe(watch);
    if (shown) {
        // Set before SetButtonState, which then leaves the waiting text off the label.
        videoShown_ = true;
        SetButtonState(false);
    }
}

void DoubleMoneyBonus::DoubleMoneySuccess() {
    ProgressManager* progress = ProgressManager::progressManager;
    if (progress == nullptr) {
        return;
    }
    progress->money = SaturatingAdd(progress->money, earnedMoney);
    progress->allTimeRevenue = SaturatingAdd(progress->allTimeRevenue, earnedMoney);
    // The message names the doubled sum although only earnedMoney is added above: 50 adds 50 and
    // shows 100. Widening before the multiplication keeps a large amount from overflowing.
    const std::string text =
        Localized(message) + " Rp. " + std::to_string(2 * static_cast<long long>(earnedMoney)) + " K";
    // Without a notice manager the money is still paid, but the scene does not change.
    if (NoticeManager* notices = NoticeManager::instance) {
        notices->ShowMessage(text, [] { ChangeScene(Constants::MenuScreen); });
    }
}

}  // namespace sarvoli
