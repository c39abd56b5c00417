#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "game/ads/i_ads_wrapper.h"
#include "platform/ads/ad_network.h"

namespace sarvoli {

// What both network wrappers share: the network they drive, their subscriptions to its reports (dropped
// when the wrapper goes, so a network that outlives it never calls into freed memory), and the close
// report of an ad that ended without paying out.
class NetworkAdsWrapper : public IAdsWrapper {
  public:
    explicit NetworkAdsWrapper(std::shared_ptr<platform::IAdNetwork> network)
        : network_(std::move(network)) {}
    ~NetworkAdsWrapper() override;
    NetworkAdsWrapper(const NetworkAdsWrapper&) = delete;
    NetworkAdsWrapper& operator=(const NetworkAdsWrapper&) = delete;

    void SetOnEndedWithoutReward(std::function<void()> onEnded) override { onEnded_ = std::move(onEnded); }
    bool IsInterstitialsReady() override { return network_->IsLoaded(platform::AdKind::Interstitial); }
    bool IsRewardedReady() override { return network_->IsLoaded(platform::AdKind::Rewarded); }

    platform::IAdNetwork& Network() const { return *network_; }

  protected:
    template <class... Args>
    void Listen(engine::Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> listener) {
        const engine::SubscriptionId id = event.Subscribe(std::move(listener));
        unsubscribes_.push_back([&event, id] { event.Unsubscribe(id); });
    }
    bool Subscribed() const { return !unsubscribes_.empty(); }
    // Calls a waiting callback and clears it; cleared first, since the callback may ask for the next ad.
    static void CallOnce(AdSuccess& callback);
    static void CallOnce(AdFailure& callback, const std::string& reason);

    // Around every ad this wrapper puts on screen.
    void AdShown() { adOnScreen_ = true, rewardPaid_ = false; }
    void RewardPaid() { rewardPaid_ = true; }
    // The ad closed or could not be shown; tells the listener when nothing was paid.
    void AdEnded();
    // Both networks load the next ad of a kind when one closes.
    void OnClosed(platform::AdKind kind);

  private:
    std::shared_ptr<platform::IAdNetwork> network_;
    std::vector<std::function<void()>> unsubscribes_;
    std::function<void()> onEnded_;
    bool adOnScreen_ = false;
    bool rewardPaid_ = false;
};

}  // namespace sarvoli
