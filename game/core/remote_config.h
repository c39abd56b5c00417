#pragma once

#include <vector>

#include "game/core/ads_provider.h"

namespace sarvoli {

// The waits between rewarded videos a configuration may set, in minutes: at least one, at most a day.
inline constexpr double kShortestAdWaitMinutes = 1;
inline constexpr double kLongestAdWaitMinutes = 1440;

// The configuration the game receives once per run, downloaded or built in: which advertisement networks
// to try, in order, and how long the player waits between rewarded videos.
struct RemoteConfig {
    std::vector<AdsProvider> AdsOrder;
    double NextAdsTimer = 15;  // minutes between rewarded videos
};

}  // namespace sarvoli
