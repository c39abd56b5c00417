#pragma once

#include <optional>
#include <string_view>

#include "game/model/remote_config.h"

namespace sarvoli {

// Reads a downloaded configuration document: a JSON object whose "AdsOrder" lists provider numbers (0
// Yodo1, 1 Appodeal) and whose "NextAdsTimer" is a number of minutes from kShortestAdWaitMinutes to
// kLongestAdWaitMinutes. A member the document lacks keeps the value of a fresh record (no providers, 15
// minutes); other members are ignored. Each member is read on its own by the rules of
// game/model/remote_config.h (AdsOrderOf, AdWaitMinutesOf): a bad entry or wait never costs the other
// member its value. Anything else (not JSON, not an object) is not a configuration: nullopt. Never
// throws.
std::optional<RemoteConfig> ReadRemoteConfig(std::string_view text);

}  // namespace sarvoli
