/*
 * Turns a configuration's raw values into usable ones, with built-in defaults where they are not.
 * AdsOrderOf and AdWaitMinutesOf check the provider order and the wait, and FirstReadyProvider
 * walks an order to pick a provider.
 */
#include "game/model/remote_config.h"

#include <algorithm>

namespace sarvoli {

RemoteConfig DefaultRemoteConfig() {
    return RemoteConfig{{AdsProvider::Yodo1, AdsProvider::Appodeal}, 15};
}

std::optional<AdsProvider> AdsProviderOfNumber(std::int64_t number) {
    // Compared at 64 bits: narrowing `number` to int first would let 4294967296 pass as 0.
    if (number == static_cast<int>(AdsProvider::Yodo1)) {
        return AdsProvider::Yodo1;
    }
    if (number == static_cast<int>(AdsProvider::Appodeal)) {
        return AdsProvider::Appodeal;
    }
    return std::nullopt;
}

std::vector<AdsProvider> AdsOrderOf(std::span<const std::optional<std::int64_t>> entries) {
    std::vector<AdsProvider> order;
    for (const std::optional<std::int64_t>& entry : entries) {
        const std::optional<AdsProvider> provider = entry ? AdsProviderOfNumber(*entry) : std::nullopt;
        // Entries 1, 7, none, 1, 0 give Appodeal, then Yodo1: the unknown number, the empty entry
        // and the repeat are skipped.
        if (provider && std::ranges::find(order, *provider) == order.end()) {
            order.push_back(*provider);
        }
    }
    if (order.empty()) {
        return DefaultRemoteConfig().AdsOrder;
    }
    return order;
}

double AdWaitMinutesOf(double minutes) {
    // NaN fails both comparisons, so it takes the fallback too.
    if (minutes >= kShortestAdWaitMinutes && minutes <= kLongestAdWaitMinutes) {
        return minutes;
    }
    return RemoteConfig{}.NextAdsTimer;
}

std::optional<AdsProvider> FirstReadyProvider(std::span<const AdsProvider> order,
                                              const std::function<bool(AdsProvider)>& ready) {
    for (const AdsProvider provider : order) {
        if (ready(provider)) {
            return provider;
        }
    }
    return std::nullopt;
}

}  // namespace sarvoli
