#pragma once

#include <optional>
#include <string_view>

#include "game/core/remote_config.h"

namespace sarvoli {

// The configuration used when none can be downloaded: Yodo1 first, then Appodeal, 15 minutes apart.
RemoteConfig DefaultRemoteConfig();

// Reads a downloaded configuration document: a JSON object whose "AdsOrder" lists provider numbers (0
// Yodo1, 1 Appodeal) and whose "NextAdsTimer" is a number of minutes. A member the document lacks keeps
// the value of a fresh record (no providers, 15 minutes); other members are ignored. Anything else (not
// JSON, not an object, a member of the wrong kind, a provider number the game does not know) is not a
// configuration: nullopt. Never throws.
std::optional<RemoteConfig> ReadRemoteConfig(std::string_view text);

}  // namespace sarvoli
