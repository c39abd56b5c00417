/*
 * Settles what a network reports about an ad: a waiting callback runs at most once, and an ad that
 * ends unpaid is reported once.
 */
#include "game/ads/network_ads_wrapper.h"

#include <utility>

namespace sarvoli {

NetworkAdsWrapper::~NetworkAdsWrapper() {
    for (const auto& unsubscribe : unsubscribes_) {
        unsubscribe();
    }
}

void NetworkAdsWrapper::CallOnce(AdSuccess& callback) {
    if (callback) {
        const AdSuccess waiting = std::exchange(callback, nullptr);
        waiting();
    }
}

void NetworkAdsWrapper::CallOnce(AdFailure& callback, const std::string& reason) {
    if (callback) {
        const AdFailure waiting = std::exchange(callback, nullptr);
        waiting(reason);
    }
}

void NetworkAdsWrapper::AdEnded() {
    if (!adOnScreen_) {
        return;
    }
    // Cleared before the listener runs, so a repeated end report for the same ad stops at the
    // check above.
    adOnScreen_ = false;
    if (!rewardPaid_ && onEnded_) {
        onEnded_();
    }
}

void NetworkAdsWrapper::OnClosed(platform::AdKind kind) {
    AdEnded();
    network_->Load(kind);
}

}  // namespace sarvoli
