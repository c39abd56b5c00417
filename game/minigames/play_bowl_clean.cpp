/*
 * Asks the player a question through the notice manager and, on the confirming answer, requests
 * the rewarded video for bowl cleaning.
 */
#include "game/minigames/play_bowl_clean.h"

#include "engine/core/world.h"
#include "game/ads/bonus_ads.h"
#include "game/core/notice_manager.h"
#include "game/session/session.h"

namespace sarvoli {

void PlayBowlClean::Start() {
    bonusAds = world().FindObjectOfType<BonusAds>();
}

void PlayBowlClean::CleanBowl() {
    NoticeManager* notices = SessionOf(world()).notices.Get();
    if (notices == nullptr) {
        return;
    }
    // The answer comes later, when this component may be gone, so the callback holds a weak
    // reference and checks it before touching bonusAds.
    const engine::WeakRef<PlayBowlClean> self(this);
    notices->ShowDialog(
        Localized(SessionOf(world()), message),
        [self] {
            if (self && self->bonusAds) {
                self->bonusAds->ShowRewardedAdBowlClean();
            }
        },
        {}, notices->Yes(), notices->No());
}

}  // namespace sarvoli
