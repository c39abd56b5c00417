/*
 * Looks the ads manager up once at the start and asks it for a video on demand, doing nothing when
 * there is no manager.
 */
#include "game/ads/test_rewarded_ads.h"

#include "engine/core/log.h"
#include "game/ads/ads_manager.h"
#include "game/session/session.h"

namespace sarvoli {

void TestRewardedAds::Start() {
    _adsManager = SessionOf(world()).ads.Get();
}

void TestRewardedAds::ShowRewarded() {
    if (AdsManager* manager = _adsManager.Get()) {
        manager->ShowRewarded(WhileAlive(*this, AdSuccess([] { engine::log::Info("success ads"); })),
                              nullptr);
    }
}

}  // namespace sarvoli
