/*
 * Shows rewarded and interstitial ads through whichever network is ready first in a given order,
 * and reports their course through events. InitializeAds sets the order, builds the wrappers once
 * and configures them; the show methods then share one search over that order. A reward callback
 * is kept in the manager and paid out by a coroutine one frame after the network reports success.
 * Callbacks handed to the networks hold the manager weakly, since an answer can come after it is
 * gone.
 */
#include "game/ads/ads_manager.h"

#include <exception>
#include <optional>
#include <string_view>

#include "engine/core/log.h"
#include "game/ads/appodeal_ads.h"
#include "game/ads/yodo1_ads.h"
#include "game/core/progress_manager.h"
#include "game/model/remote_config.h"
#include "game/presentation/privacy_dialog.h"
#include "game/session/session.h"

namespace sarvoli {

namespace {

std::string_view ProviderName(AdsProvider provider) {
    return provider == AdsProvider::Yodo1 ? "Yodo1" : "Appodeal";
}

}  // namespace

// Covers a manager whose OnDestroy never ran. After an ordinary destruction this is the second
// Detach for the same manager.
AdsManager::~AdsManager() {
    Unpublish();
}

void AdsManager::Awake() {
    SessionOf(world()).ads.Attach(this);
}

void AdsManager::Start() {
    const ProgressManager* progress = SessionOf(world()).Progress();
    // Copied once: a later change of debugMode is not followed, and without progress the debug log
    // stays off.
    _debug = progress != nullptr && progress->debugMode;
    PrivacyDialog::OnResponse.Subscribe(this, &AdsManager::SetPrivacy);
}

void AdsManager::OnDestroy() {
    // The subscription names this object, so it must end here or a later privacy answer would call
    // a destroyed manager.
    PrivacyDialog::OnResponse.Unsubscribe(this, &AdsManager::SetPrivacy);
    Unpublish();
}

void AdsManager::Unpublish() {
    SessionOf(world()).ads.Detach(this);
}

// The map keeps ownership; the pointer is null until the wrappers have been made.
IAdsWrapper* AdsManager::Wrapper(AdsProvider provider) const {
    const auto found = _adsProviders.find(provider);
    return found == _adsProviders.end() ? nullptr : found->second.get();
}

void AdsManager::InitializeAds(const std::vector<AdsProvider>& providers) {
    _adsOrder.assign(providers.begin(), providers.end());
    // A second call replaces the order and configures again, but keeps the existing wrappers and
    // the callbacks set on them.
    if (_adsProviders.empty()) {
        MakeWrappers();
    }
    if (_debug) {
        for (AdsProvider provider : _adsOrder) {
            engine::log::Warning("{}", ProviderName(provider));
        }
    }
    for (AdsProvider provider : _adsOrder) {
        Configure(provider);
    }
}

void AdsManager::MakeWrappers() {
    const engine::WeakRef<AdsManager> self(this);
    const auto endedWithoutReward = [self] {
        if (AdsManager* manager = self.Get()) {
            manager->OnAdEndsWithoutReward.Invoke();
        }
    };
    _adsProviders[AdsProvider::Yodo1] = std::make_unique<Yodo1Ads>(networks_.yodo1);
    _adsProviders[AdsProvider::Appodeal] = std::make_unique<AppodealAds>(networks_.appodeal);
    // Both wrappers exist whichever providers were asked for, so lookups with `at` succeed for
    // either one.
    for (auto& [provider, wrapper] : _adsProviders) {
        wrapper->SetOnEndedWithoutReward(endedWithoutReward);
    }
}

void AdsManager::Configure(AdsProvider provider) {
    const engine::WeakRef<AdsManager> self(this);
    // Reads the flag when the network answers, not when it is configured, so a call made before
    // Start still logs by the value Start sets.
    const auto debugOn = [self] { return self && self->_debug; };
    AdSuccess onSuccess = [debugOn, provider] {
        if (debugOn()) {
            engine::log::Info("Ads {} is Initialized", ProviderName(provider));
        }
    };
    AdFailure onFailed = [debugOn, provider](const std::string& reason) {
        if (debugOn()) {
            engine::log::Error("Failed initializing Ads: {}, error: {}", ProviderName(provider), reason);
        }
    };
    // Catching here, for one provider at a time, lets the loop in InitializeAds go on to the next
    // network when one throws.
    try {
        _adsProviders.at(provider)->Configure(true, std::move(onSuccess), std::move(onFailed));
    } catch (const std::exception& error) {
        if (_debug) {
            engine::log::Error("Catched exception: failed initializing Ads: {}", error.what());
        }
    }
}

void AdsManager::ShowRewarded(AdSuccess onSuccess, AdFailure onFailed) {
    if (_debug) {
        engine::log::Info("Try to show Rewarded Ads");
    }
    try {
        ShowThroughFirstReady(onSuccess, onFailed);
    } catch (const std::exception& error) {
        if (_debug) {
            engine::log::Error("Error showing Rewarded ads: {}", error.what());
        }
    }
}

// The member pointer picks which kind of ad is asked about. With two networks in the order and
// only the second ready, `chosen` becomes the second; when none is ready the result is null and
// `chosen` is left untouched.
IAdsWrapper* AdsManager::FirstReady(bool (IAdsWrapper::*isReady)(), AdsProvider& chosen) {
    const std::optional<AdsProvider> ready =
        FirstReadyProvider(_adsOrder, [this, isReady](AdsProvider provider) {
            if ((_adsProviders.at(provider).get()->*isReady)()) {
                return true;
            }
            if (_debug) {
                engine::log::Info("Ads {} is not ready, skipping", ProviderName(provider));
            }
            return false;
        });
    if (!ready) {
        return nullptr;
    }
    chosen = *ready;
    return _adsProviders.at(*ready).get();
}

void AdsManager::ShowThroughFirstReady(const AdSuccess& onSuccess, const AdFailure& onFailed) {
    AdsProvider provider{};
    IAdsWrapper* wrapper = FirstReady(&IAdsWrapper::IsRewardedReady, provider);
    if (wrapper == nullptr) {
        return;
    }
    if (_debug) {
        engine::log::Info("Showed Rewarded Ads: {}", ProviderName(provider));
    }
    const engine::WeakRef<AdsManager> self(this);
    wrapper->ShowRewardedVideo(
        [self] {
            if (AdsManager* manager = self.Get()) {
                manager->OnRewardSuccess();
            }
        },
        onFailed);
    // Setting this after the call is in time even if the network reports success at once, because
    // the reward waits for the next frame. If the call throws, the previous callback stays and
    // OnAdPlay is not raised.
    _onRewardSuccess = onSuccess;
    OnAdPlay.Invoke();
}

void AdsManager::OnRewardSuccess() {
    StartCoroutine(PassRewardOnNextFrame());
}

engine::Routine AdsManager::PassRewardOnNextFrame() {
    co_await engine::NextFrame();
    // Listeners hear that the ad is over before the reward is given, and the ads timer goes up
    // last, after the reward has been applied.
    OnAdFinishes.Invoke();
    // An empty std::function throws when called, so a caller may pass no reward callback.
    if (_onRewardSuccess) {
        _onRewardSuccess();
    }
    if (ProgressManager* progress = SessionOf(world()).ChangeProgress()) {
        progress->IncreaseAdsTimer();
    }
}

void AdsManager::ShowInterstitial(AdFailure onFailed) {
    AdsProvider provider{};
    IAdsWrapper* wrapper = FirstReady(&IAdsWrapper::IsInterstitialsReady, provider);
    if (wrapper == nullptr) {
        return;
    }
    // No reward is stored here, so a callback kept from an earlier rewarded ad is left as it was.
    wrapper->ShowInterstitials(std::move(onFailed));
    OnAdPlay.Invoke();
    engine::log::Info("Showing Interstitial Ads: {}", ProviderName(provider));
}

void AdsManager::SetPrivacy(const PrivacySettings& setting) {
    for (auto& [provider, wrapper] : _adsProviders) {
        wrapper->SetPrivacy(setting);
    }
}

}  // namespace sarvoli
