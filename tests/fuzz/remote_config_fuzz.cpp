// libFuzzer target: a downloaded body (any bytes a server sends, up to the configuration's cap) read as a
// remote configuration. Reading must never crash, hang or throw; a configuration it accepts names only
// providers the game knows, each once, and a wait between videos within the accepted minutes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "game/ads/remote_config_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const std::optional<sarvoli::RemoteConfig> config = sarvoli::ReadRemoteConfig(body);
    if (!config) {
        return 0;
    }
    std::set<sarvoli::AdsProvider> named;
    for (const sarvoli::AdsProvider provider : config->AdsOrder) {
        if ((provider != sarvoli::AdsProvider::Yodo1 && provider != sarvoli::AdsProvider::Appodeal) ||
            !named.insert(provider).second) {
            std::abort();
        }
    }
    if (!(config->NextAdsTimer >= sarvoli::kShortestAdWaitMinutes &&
          config->NextAdsTimer <= sarvoli::kLongestAdWaitMinutes)) {
        std::abort();
    }
    return 0;
}
