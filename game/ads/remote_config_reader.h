#pragma once

#include <optional>
#include <string_view>

#include "game/core/remote_config.h"

namespace sarvoli {

// The configuration used when none can be downloaded: Yodo1 first, then Appodeal, 15 minutes apart.
RemoteConfig DefaultRemoteConfig();

// Reads a downloaded configuration document: a JSON object whose "AdsOrder" lists provider numbers (0
// Yodo1, 1 Appodeal) and whose "NextAdsTimer" is a number of minutes from kShortestAdWaitMinutes to
// kLongestAdWaitMinutes. A member the document lacks keeps the value of a fresh record (no providers, 15
// minutes); other members are ignored. Each member is read on its own: an order entry that names no
// provider, or one named before, is left out and the others kept, an order left with none is the
// built-in order, and a wait that is not a number of accepted minutes is the built-in 15. Anything else
// (not JSON, not an object) is not a configuration: nullopt. Never throws.
std::optional<RemoteConfig> ReadRemoteConfig(std::string_view text);

}  // namespace sarvoli
