/*
 * Adapts one ad network's events to the callbacks of the wrapper interface. Configure subscribes
 * and starts the network, and its initialized event triggers the first loading of both ad kinds.
 * Each show call stores its callbacks, which the event handlers later look up.
 */
#include "game/ads/appodeal_ads.h"

#include "engine/core/log.h"

namespace sarvoli {

using platform::AdKind;

void AppodealAds::Configure(bool testMode, AdSuccess onSuccess, AdFailure /*onFailed*/) {
    Network().SetTestMode(testMode);
    // Configure may run again on the same wrapper; a second subscription would handle each event
    // twice.
    if (!Subscribed()) {
        Subscribe();
    }
    // Stored before Initialize so that an immediate report finds it.
    _onInitializeSuccess = std::move(onSuccess);
    Network().Initialize();
}

void AppodealAds::Subscribe() {
    platform::AdNetworkEvents& events = Network().Events();
    Listen(events.initialized, [this] { OnInitialized(); });
    const auto onFailed = [this](AdKind kind, const std::string& reason) {
        if (kind == AdKind::Interstitial) {
            OnInterstitialFailed(reason);
        } else {
            OnRewardedFailed(reason);
        }
    };
    Listen(events.loadFailed, onFailed);
    // Only a failed show calls AdEnded, since a failed load had no ad on screen to end.
    Listen(events.showFailed, [this, onFailed](AdKind kind, const std::string& reason) {
        AdEnded();
        onFailed(kind, reason);
    });
    Listen(events.rewardEarned, [this] { OnRewardedFinished(); });
    Listen(events.closed, [this](AdKind kind) { OnClosed(kind); });
}

void AppodealAds::OnInitialized() {
    if (_onInitializeSuccess) {
        _onInitializeSuccess();
    }
    CacheAds();
}

void AppodealAds::CacheAds() {
    Network().Load(AdKind::Interstitial);
    Network().Load(AdKind::Rewarded);
}

void AppodealAds::ShowInterstitials(AdFailure onFailed) {
    // The callback is in place before Show, so a failure reported during that call still reaches
    // the caller.
    _onInterstitialFailed = std::move(onFailed);
    AdShown();
    Network().Show(AdKind::Interstitial);
}

void AppodealAds::ShowRewardedVideo(AdSuccess onSuccess, AdFailure onFailed) {
    engine::log::Info("Playing Appodeal rewarded");
    _onRewardedEarned = std::move(onSuccess);
    _onRewardedFailed = std::move(onFailed);
    AdShown();
    Network().Show(AdKind::Rewarded);
}

void AppodealAds::OnRewardedFinished() {
    RewardPaid();
    CallOnce(_onRewardedEarned);
}

void AppodealAds::OnRewardedFailed(const std::string& reason) {
    CallOnce(_onRewardedFailed, reason);
}

void AppodealAds::OnInterstitialFailed(const std::string& reason) {
    CallOnce(_onInterstitialFailed, reason);
}

void AppodealAds::SetPrivacy(const PrivacySettings& value) {
    platform::AdPrivacy privacy;
    // For all three answers true selects the stricter setting: opted out, non-personalized,
    // child-directed.
    privacy.ccpa = value.CCPA ? platform::CcpaConsent::OptOut : platform::CcpaConsent::OptIn;
    privacy.gdpr = value.GDPR ? platform::GdprConsent::NonPersonalized : platform::GdprConsent::Personalized;
    privacy.childDirected = value.Coppa;
    Network().SetPrivacy(privacy);
    engine::log::Info("{}", value.ToString());
}

}  // namespace sarvoli
