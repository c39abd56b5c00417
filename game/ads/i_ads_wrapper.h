#pragma once

#include <functional>

#include "game/ads/ad_callbacks.h"
#include "game/core/privacy_settings.h"

namespace sarvoli {

// One advertisement network as the ads manager sees it. A wrapper keeps the callbacks it is given until
// the network's matching report uses them up.
class IAdsWrapper {
  public:
    virtual ~IAdsWrapper() = default;

    // Sets the network up and starts it: `onSuccess` once it is initialised, `onFailed` with a reason when
    // that fails (a network may never report a failure).
    virtual void Configure(bool testMode, AdSuccess onSuccess, AdFailure onFailed) = 0;
    virtual bool IsInterstitialsReady() = 0;
    virtual bool IsRewardedReady() = 0;
    virtual void ShowInterstitials(AdFailure onFailed) = 0;
    // `onSuccess` when the viewer has earned the reward.
    virtual void ShowRewardedVideo(AdSuccess onSuccess, AdFailure onFailed) = 0;
    virtual void SetPrivacy(const PrivacySettings& value) = 0;
    // Called whenever an ad this wrapper showed ends without paying a reward: closed early, an
    // interstitial closed, or a show that failed. Nothing else marks the end of such an ad.
    virtual void SetOnEndedWithoutReward(std::function<void()> onEnded) = 0;
};

}  // namespace sarvoli
