#include "game/ads/remote_config_reader.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"

namespace sarvoli {
namespace {

using json = nlohmann::json;

std::optional<AdsProvider> ProviderOf(const json& entry) {
    const std::optional<std::int64_t> number =
        entry.is_number_integer() ? engine::JsonInteger(entry) : std::nullopt;
    if (number == static_cast<int>(AdsProvider::Yodo1)) {
        return AdsProvider::Yodo1;
    }
    if (number == static_cast<int>(AdsProvider::Appodeal)) {
        return AdsProvider::Appodeal;
    }
    return std::nullopt;
}

// The providers of the document's "AdsOrder" in their order, an entry that names no provider or one
// already named left out. An order with no provider left, or a member that is not a list, is the
// built-in order: a configuration must not leave the run without ads by a typing error.
void ReadAdsOrder(const json& document, RemoteConfig& config) {
    const auto member = document.find("AdsOrder");
    if (member == document.end()) {
        return;
    }
    if (member->is_array()) {
        for (const json& entry : *member) {
            const std::optional<AdsProvider> provider = ProviderOf(entry);
            if (provider && std::ranges::find(config.AdsOrder, *provider) == config.AdsOrder.end()) {
                config.AdsOrder.push_back(*provider);
            }
        }
    }
    if (config.AdsOrder.empty()) {
        config.AdsOrder = DefaultRemoteConfig().AdsOrder;
    }
}

// A wait outside the accepted minutes (none, negative, or years) keeps the built-in one.
void ReadNextAdsTimer(const json& document, RemoteConfig& config) {
    const auto member = document.find("NextAdsTimer");
    if (member == document.end() || !member->is_number()) {
        return;
    }
    const double minutes = member->get<double>();
    if (minutes >= kShortestAdWaitMinutes && minutes <= kLongestAdWaitMinutes) {
        config.NextAdsTimer = minutes;
    }
}

}  // namespace

RemoteConfig DefaultRemoteConfig() {
    return RemoteConfig{{AdsProvider::Yodo1, AdsProvider::Appodeal}, 15};
}

std::optional<RemoteConfig> ReadRemoteConfig(std::string_view text) {
    // Reading never throws; the guard keeps it so should a later reader change.
    try {
        const engine::JsonReadResult read = engine::ReadJson(text);
        if (!read.Ok() || !read.document->is_object()) {
            return std::nullopt;
        }
        const json& document = *read.document;
        RemoteConfig config;
        ReadAdsOrder(document, config);
        ReadNextAdsTimer(document, config);
        return config;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace sarvoli
