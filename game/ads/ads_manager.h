#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/ads/ad_callbacks.h"
#include "game/ads/i_ads_wrapper.h"
#include "game/core/privacy_settings.h"
#include "game/model/ads_provider.h"
#include "platform/ads/ad_network.h"

namespace sarvoli {

// The game's one door to advertising, on the long-lived object of the progress store and reached through
// `Instance`. It tries the networks in the configured order and shows a rewarded video (or an
// interstitial) through the first that has one ready. A reward earned reaches the caller one frame after
// the network reports it, inside the frame loop; then the player's wait for the next video restarts.
class AdsManager : public engine::Component {
  public:
    // The networks the two wrappers drive.
    struct Wiring {
        std::shared_ptr<platform::IAdNetwork> yodo1;
        std::shared_ptr<platform::IAdNetwork> appodeal;
    };

    explicit AdsManager(Wiring wiring) : networks_(std::move(wiring)) {}
    ~AdsManager() override;

    // An ad was handed to a network for showing.
    engine::Event<> OnAdPlay;
    // A rewarded video paid out; raised just before the caller's success callback.
    engine::Event<> OnAdFinishes;
    // An ad ended without paying out (closed early, an interstitial closed, or it could not be shown).
    engine::Event<> OnAdEndsWithoutReward;

    // The configuration's network order (a network listed twice is tried twice). Both wrappers are made
    // on the first call and kept: a later call configures the same wrappers again in the new order.
    void InitializeAds(const std::vector<AdsProvider>& providers);
    // Nothing at all happens when no network in the order has a video ready. Callers whose screen may go
    // away first hand their callbacks through WhileAlive.
    void ShowRewarded(AdSuccess onSuccess, AdFailure onFailed);
    void ShowInterstitial(AdFailure onFailed);
    // The privacy dialog's answers, from the manager's first frame on. Reaches every wrapper, also those
    // the order leaves out; before InitializeAds it reaches nobody and is not kept.
    void SetPrivacy(const PrivacySettings& setting);

    const std::vector<AdsProvider>& AdsOrder() const { return _adsOrder; }
    // The wrapper of `provider`, or null before InitializeAds.
    IAdsWrapper* Wrapper(AdsProvider provider) const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void MakeWrappers();
    void Configure(AdsProvider provider);
    // The wrapper of the first provider in the order for which `isReady` holds, or null.
    IAdsWrapper* FirstReady(bool (IAdsWrapper::*isReady)(), AdsProvider& chosen);
    void ShowThroughFirstReady(const AdSuccess& onSuccess, const AdFailure& onFailed);
    void OnRewardSuccess();
    engine::Routine PassRewardOnNextFrame();
    void Unpublish();

    Wiring networks_;
    std::map<AdsProvider, std::unique_ptr<IAdsWrapper>> _adsProviders;
    std::vector<AdsProvider> _adsOrder;
    bool _debug = false;
    AdSuccess _onRewardSuccess;
};

}  // namespace sarvoli
