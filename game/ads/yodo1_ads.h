#pragma once

#include <memory>
#include <string>

#include "game/ads/network_ads_wrapper.h"

namespace sarvoli {

// The Yodo1 MAS network. It retries a failed load by itself after a delay; this wrapper loads one
// interstitial and one rewarded video once the network has started and the next one whenever an ad of
// that kind closes. It starts with CCPA on and GDPR and COPPA off until the player answers.
class Yodo1Ads : public NetworkAdsWrapper {
  public:
    using NetworkAdsWrapper::NetworkAdsWrapper;

    void Configure(bool testMode, AdSuccess onSuccess, AdFailure onFailed) override;
    void ShowInterstitials(AdFailure onFailed) override;
    void ShowRewardedVideo(AdSuccess onSuccess, AdFailure onFailed) override;
    // The flags go to the network as they are: a true GDPR flag is the player's consent.
    void SetPrivacy(const PrivacySettings& value) override;

  private:
    void Subscribe();
    void OnSdkInitialized(bool success, const std::string& error);
    void OnInterstitialsFailed(const std::string& error);
    void OnRewardFailed(const std::string& error);
    void OnRewardEarned();
    void OnLoaded(platform::AdKind kind);
    void OnLoadFailed(platform::AdKind kind, const std::string& error);

    AdSuccess _onInitializeSuccess;
    AdSuccess _onRewardedVideoSuccess;
    AdFailure _onInitializeFailed;
    AdFailure _onInterstitialsFailed;
    AdFailure _onRewardedVideoFailed;
};

}  // namespace sarvoli
