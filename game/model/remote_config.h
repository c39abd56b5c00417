#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "game/model/ads_provider.h"

namespace sarvoli {

// The waits between rewarded videos a configuration may set, in minutes: at least one, at most a day.
inline constexpr double kShortestAdWaitMinutes = 1;
inline constexpr double kLongestAdWaitMinutes = 1440;

// The configuration the game receives once per run, downloaded or built in: which advertisement networks
// to try, in order, and how long the player waits between rewarded videos.
struct RemoteConfig {
    std::vector<AdsProvider> AdsOrder;
    double NextAdsTimer = 15;  // minutes between rewarded videos

    bool operator==(const RemoteConfig&) const = default;
};

// The configuration used when none can be downloaded: Yodo1 first, then Appodeal, 15 minutes apart.
RemoteConfig DefaultRemoteConfig();

// The network a configuration's number names (0 Yodo1, 1 Appodeal), or nullopt.
std::optional<AdsProvider> AdsProviderOfNumber(std::int64_t number);

// The order of a configuration's entries (each a number, or nullopt for an entry that is no integer):
// an entry that names no network, or one named before, is left out and the others kept. An order left
// with none is the built-in order: a configuration must not leave the run without ads by a typing error.
std::vector<AdsProvider> AdsOrderOf(std::span<const std::optional<std::int64_t>> entries);

// The wait a configuration asks for when it lies within the accepted minutes; otherwise (none, negative,
// years, not a number) the wait of a fresh configuration.
double AdWaitMinutesOf(double minutes);

// The first network of `order` that `ready` says can show now; nullopt when none can. Networks are tried
// in the configuration's order.
std::optional<AdsProvider> FirstReadyProvider(std::span<const AdsProvider> order,
                                              const std::function<bool(AdsProvider)>& ready);

}  // namespace sarvoli
