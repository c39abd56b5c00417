/*
 * Switches a screen's video, share and rating buttons by what the progress store holds, and grants
 * what a watched video earns. Each frame Update compares the clock with the store's date-times and
 * touches a button only when its state has to change. A press records the kind of video in
 * bonusType and asks the ads manager for one; CustomCallBack later reads that field to choose the
 * grant. The store, the managers and the buttons may each be absent, and the step that needs them
 * is then left out.
 */
#include "game/ads/bonus_ads.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/ads/ads_manager.h"
#include "game/core/language.h"
#include "game/core/level_manager.h"
#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/model/saturating.h"
#include "game/session/session.h"
#include "game/shop/button_disabler.h"
#include "platform/android/android_platform.h"
#include "platform/android/application_id.h"

namespace sarvoli {

namespace {

// The button's disabler when it carries one; a bare button is switched directly.
void SetUsable(engine::Button& button, bool usable) {
    if (auto* disabler = button.gameObject().GetComponent<ButtonDisabler>()) {
        disabler->Enable(usable);
    } else {
        button.SetInteractable(usable);
    }
}

void ShowMessage(const Session& session, const std::string& text) {
    // Without a notice manager in the session the text is dropped silently.
    if (NoticeManager* notices = session.notices.Get()) {
        notices->ShowMessage(text);
    }
}

}  // namespace

BonusAds::BonusAds(Wiring wiring)
    : adsBonus(std::move(wiring.adsBonus)),
      watchAdButton(wiring.watchAdButton),
      livesAdButton(wiring.livesAdButton),
      bonusStageAdButton_(wiring.bonusStageAdButton),
      rateButton(wiring.rateButton),
      fbShareButton(wiring.fbShareButton) {}

std::string BonusAds::StorePageAddress(const std::string& applicationId) {
    return "market://details?id=" + applicationId;
}

void BonusAds::Start() {
    if (const ProgressManager* progress = SessionOf(world()).Progress()) {
        levelManager = progress->LevelManager();
    }
    // Kept as a weak reference and resolved again at each press, so a manager that is gone, or was
    // never there, makes the press do nothing.
    _adsManager = SessionOf(world()).ads.Get();
}

void BonusAds::Update() {
    const ProgressManager* progress = SessionOf(world()).Progress();
    if (progress == nullptr) {
        return;
    }
    const engine::DateTime now = world().clock().Now();
    // Both comparisons are strict. With nextAdTime at 12:00:00, a clock of 11:59:59 gives only
    // adWaitRunning and 12:00:01 only adWaitOver.
    const bool adWaitOver = now > progress->nextAdTime;
    const bool adWaitRunning = now < progress->nextAdTime;
    FollowAdWait(watchAdButton, adWaitOver, adWaitRunning);
    FollowAdWait(livesAdButton, adWaitOver, adWaitRunning);
    FollowAdWait(bonusStageAdButton_, adWaitOver, adWaitRunning);

    // The share button follows its own date-time, nextFBShareTime, and is switched directly
    // instead of through a disabler.
    if (engine::Button* share = fbShareButton.Get()) {
        if (now > progress->nextFBShareTime && !share->Interactable()) {
            share->SetInteractable(true);
        } else if (now < progress->nextFBShareTime && share->Interactable()) {
            share->SetInteractable(false);
        }
    }
    // This goes one way: once the store says the game is rated the button is switched off, and
    // nothing in Update switches it on again.
    if (engine::Button* rate = rateButton.Get(); rate && progress->rated && rate->Interactable()) {
        rate->SetInteractable(false);
    }
}

void BonusAds::FollowAdWait(const engine::WeakRef<engine::Button>& button, bool waitOver, bool waitRunning) {
    engine::Button* target = button.Get();
    if (target == nullptr) {
        return;
    }
    // Checking Interactable first means SetUsable runs once per change of state and not on every
    // frame of the wait.
    if (waitOver && !target->Interactable()) {
        SetUsable(*target, true);
    } else if (waitRunning && target->Interactable()) {
        SetUsable(*target, false);
    }
}

void BonusAds::ShowRewardedAd() {
    ShowRewardedAdOfType(kBonusTokenVideo);
}

void BonusAds::ShowRewardedAdBowlClean() {
    ShowRewardedAdOfType(kBowlCleaningVideo);
}

void BonusAds::ShowRewardedAdBonusStage() {
    ShowRewardedAdOfType(kBonusStageVideo);
}

void BonusAds::ShowRewardedAdOfType(int type) {
    // Must be set before the video is requested: CustomCallBack takes no argument and learns only
    // from this field what was watched.
    bonusType = type;
    engine::log::Info("Showing RewardedAds with type: {}", type);
    AdsManager* ads = _adsManager.Get();
    if (ads == nullptr) {
        return;
    }
    // The network may answer after the menu is gone (a scene change, a quit to the title): then nothing
    // of this screen is touched.
    ads->ShowRewarded(
        WhileAlive(*this, AdSuccess([this] { CustomCallBack(); })),
        WhileAlive(*this, AdFailure([this](const std::string& reason) { OnVideoFailed(reason); })));
}

void BonusAds::OnVideoFailed(const std::string& reason) {
    engine::log::Error("Error Showing Rewarded Ads: {}", reason);
    // The network's reason goes to the log only; the player sees the fixed adsError text in the
    // current language.
    ShowMessage(SessionOf(world()), Localized(SessionOf(world()), adsError));
}

void BonusAds::CustomCallBack() {
    ProgressManager* progress = SessionOf(world()).ChangeProgress();
    // For example, a press on the bowl-cleaning video stored 1, so the payout switches off
    // livesAdButton and sends the level manager PlayBowlCleaning. A value outside the three kinds
    // grants nothing.
    switch (bonusType) {
        case kBonusTokenVideo:
            if (progress != nullptr) {
                progress->BonusToken = SaturatingAdd(progress->BonusToken, 1);
            }
            // Takes effect at once, but lasts only while nextAdTime lies ahead: Update switches
            // the button on again as soon as the clock has passed that time.
            Disable(watchAdButton);
            ShowMessage(SessionOf(world()), Localized(SessionOf(world()), adsBonus));
            break;
        case kBowlCleaningVideo:
            Disable(livesAdButton);
            if (LevelManager* levels = levelManager.Get()) {
                levels->Follow(FlowEvent::PlayBowlCleaning);
            }
            break;
        case kBonusStageVideo:
            if (LevelManager* levels = levelManager.Get()) {
                levels->Follow(FlowEvent::PlayBonusStage);
            }
            break;
        default:
            break;
    }
}

void BonusAds::Disable(const engine::WeakRef<engine::Button>& button) {
    // Through the disabler, so that the button also looks unusable for the whole wait that follows.
    if (engine::Button* target = button.Get()) {
        SetUsable(*target, false);
    }
}

void BonusAds::RateMe() {
    ProgressManager* progress = SessionOf(world()).ChangeProgress();
    if (progress == nullptr) {
        return;
    }
    // A game already rated gets a message at most; the return keeps the store page closed and the
    // token from being paid again.
    if (progress->rated) {
        if (const Language* texts = SessionOf(world()).texts.Get()) {
            ShowMessage(SessionOf(world()), Localized(SessionOf(world()), texts->ratedText));
        }
        return;
    }
    world().Module<platform::AndroidPlatform>().OpenURL(
        StorePageAddress(std::string(platform::kApplicationId)));
    // The flag is set in the same call that pays the token, so the next press ends in the branch
    // above.
    progress->rated = true;
    progress->BonusToken = SaturatingAdd(progress->BonusToken, 1);
}

}  // namespace sarvoli
