/*
 * Drives the network through start, load, show and report. Configure subscribes to the reports and
 * then starts the network, and a successful start loads one ad of each kind. A show stores the
 * caller's callbacks for a later report to use up, while the base class tracks whether the ad on
 * screen has paid.
 */
#include "game/ads/yodo1_ads.h"

#include "engine/core/log.h"

namespace sarvoli {

using platform::AdKind;

void Yodo1Ads::Configure(bool /*testMode*/, AdSuccess onSuccess, AdFailure onFailed) {
    Network().SetRetryFailedLoads(true);
    SetPrivacy(PrivacySettings{.Coppa = false, .GDPR = false, .CCPA = true});
    _onInitializeSuccess = std::move(onSuccess);
    _onInitializeFailed = std::move(onFailed);
    // Configure may run again, but a second set of listeners would handle each report twice.
    // Subscribing comes before Initialize so that no report of the start is missed.
    if (!Subscribed()) {
        Subscribe();
    }
    Network().Initialize();
}

void Yodo1Ads::Subscribe() {
    platform::AdNetworkEvents& events = Network().Events();
    Listen(events.initialized, [this] { OnSdkInitialized(true, {}); });
    Listen(events.initializationFailed, [this](const std::string& error) { OnSdkInitialized(false, error); });
    Listen(events.loadFailed, [this](AdKind kind, const std::string& error) { OnLoadFailed(kind, error); });
    Listen(events.showFailed, [this](AdKind kind, const std::string& error) {
        // The end is recorded before the caller's failure callback runs: that callback may show
        // another ad, which a later AdEnded would wrongly end.
        AdEnded();
        kind == AdKind::Interstitial ? OnInterstitialsFailed(error) : OnRewardFailed(error);
    });
    Listen(events.rewardEarned, [this] { OnRewardEarned(); });
    Listen(events.loaded, [this](AdKind kind) { OnLoaded(kind); });
    Listen(events.closed, [this](AdKind kind) { OnClosed(kind); });
}

void Yodo1Ads::OnSdkInitialized(bool success, const std::string& error) {
    if (!success) {
        if (_onInitializeFailed) {
            _onInitializeFailed(error);
        }
        return;
    }
    Network().Load(AdKind::Interstitial);
    Network().Load(AdKind::Rewarded);
    if (_onInitializeSuccess) {
        _onInitializeSuccess();
    }
}

void Yodo1Ads::ShowInterstitials(AdFailure onFailed) {
    _onInterstitialsFailed = std::move(onFailed);
    // Marked before Show, so that a failure reported from within that call still counts as this
    // ad's end.
    AdShown();
    Network().Show(AdKind::Interstitial);
}

void Yodo1Ads::ShowRewardedVideo(AdSuccess onSuccess, AdFailure onFailed) {
    engine::log::Info("Playing Yodo1 rewarded");
    _onRewardedVideoSuccess = std::move(onSuccess);
    _onRewardedVideoFailed = std::move(onFailed);
    AdShown();
    Network().Show(AdKind::Rewarded);
}

void Yodo1Ads::OnRewardEarned() {
    // AdEnded reads this mark when the ad closes, to tell a paid ad from an unpaid one.
    RewardPaid();
    CallOnce(_onRewardedVideoSuccess);
}

void Yodo1Ads::OnRewardFailed(const std::string& error) {
    CallOnce(_onRewardedVideoFailed, error);
}

void Yodo1Ads::OnInterstitialsFailed(const std::string& error) {
    CallOnce(_onInterstitialsFailed, error);
}

void Yodo1Ads::OnLoaded(AdKind kind) {
    if (kind == AdKind::Rewarded) {
        engine::log::Info("Yodo rewarded loaded: {}", IsRewardedReady() ? "True" : "False");
    }
}

void Yodo1Ads::OnLoadFailed(AdKind kind, const std::string& error) {
    // A failed load also goes to a caller still waiting on that kind of ad; with none waiting,
    // CallOnce does nothing.
    if (kind == AdKind::Interstitial) {
        OnInterstitialsFailed(error);
        return;
    }
    OnRewardFailed(error);
    engine::log::Info("Yodo rewarded load failed: {}", error);
}

void Yodo1Ads::SetPrivacy(const PrivacySettings& value) {
    platform::AdPrivacy privacy;
    // The two consent flags point in opposite directions: a true CCPA opts out, a true GDPR allows
    // personalised ads. The values set in Configure therefore send OptOut and NonPersonalized.
    privacy.ccpa = value.CCPA ? platform::CcpaConsent::OptOut : platform::CcpaConsent::OptIn;
    privacy.gdpr = value.GDPR ? platform::GdprConsent::Personalized : platform::GdprConsent::NonPersonalized;
    privacy.childDirected = value.Coppa;
    Network().SetPrivacy(privacy);
    engine::log::Info("{}", value.ToString());
}

}  // namespace sarvoli
