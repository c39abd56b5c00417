#pragma once

#include <memory>
#include <string>

#include "game/ads/network_ads_wrapper.h"

namespace sarvoli {

// The Appodeal network. Automatic caching is off: this wrapper loads one interstitial and one rewarded
// video once the network has started and the next one whenever an ad of that kind closes. It never
// reports a failed start.
class AppodealAds : public NetworkAdsWrapper {
  public:
    using NetworkAdsWrapper::NetworkAdsWrapper;

    void Configure(bool testMode, AdSuccess onSuccess, AdFailure onFailed) override;
    void ShowInterstitials(AdFailure onFailed) override;
    void ShowRewardedVideo(AdSuccess onSuccess, AdFailure onFailed) override;
    // A true GDPR flag asks for non-personalised ads, a true CCPA flag opts out of data sales.
    void SetPrivacy(const PrivacySettings& value) override;

  private:
    void Subscribe();
    void OnInitialized();
    void OnInterstitialFailed(const std::string& reason);
    void OnRewardedFailed(const std::string& reason);
    void OnRewardedFinished();
    void CacheAds();

    AdSuccess _onInitializeSuccess;
    AdFailure _onInterstitialFailed;
    AdFailure _onRewardedFailed;
    AdSuccess _onRewardedEarned;
};

}  // namespace sarvoli
