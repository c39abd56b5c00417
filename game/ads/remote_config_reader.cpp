/*
 * Builds the ads configuration from downloaded JSON text, or supplies the built-in one. The two
 * member readers fill one fresh record in turn, and a false from either discards it, so the caller
 * never gets a half-read configuration.
 */
#include "game/ads/remote_config_reader.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"

namespace sarvoli {
namespace {

using json = nlohmann::json;

// Compares with the known enumerators instead of casting, so an unknown number gives nullopt. The
// JSON library does not count 1.0 as an integer, so it is refused as well; an empty `number`
// equals neither enumerator.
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

bool ReadAdsOrder(const json& document, RemoteConfig& config) {
    const auto member = document.find("AdsOrder");
    if (member == document.end()) {
        return true;
    }
    if (!member->is_array()) {
        return false;
    }
    // The document's order and any repeats are kept, and an empty array leaves the list empty.
    for (const json& entry : *member) {
        const std::optional<AdsProvider> provider = ProviderOf(entry);
        if (!provider) {
            return false;
        }
        config.AdsOrder.push_back(*provider);
    }
    return true;
}

bool ReadNextAdsTimer(const json& document, RemoteConfig& config) {
    const auto member = document.find("NextAdsTimer");
    if (member == document.end()) {
        return true;
    }
    if (!member->is_number()) {
        return false;
    }
    // Whole numbers are converted, so 20 and 20.5 are both accepted.
    config.NextAdsTimer = member->get<double>();
    return true;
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
        if (!ReadAdsOrder(document, config) || !ReadNextAdsTimer(document, config)) {
            return std::nullopt;
        }
        return config;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace sarvoli
