#include "game/ads/remote_config_reader.h"

#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/json_reader.h"

namespace sarvoli {
namespace {

using json = nlohmann::json;

// An order entry as the model reads it: its integer, or nothing for an entry that is no integer.
std::optional<std::int64_t> EntryNumber(const json& entry) {
    return entry.is_number_integer() ? engine::JsonInteger(entry) : std::nullopt;
}

// A member that is not a list leaves no entry, which the model turns into the built-in order.
void ReadAdsOrder(const json& document, RemoteConfig& config) {
    const auto member = document.find("AdsOrder");
    if (member == document.end()) {
        return;
    }
    std::vector<std::optional<std::int64_t>> entries;
    if (member->is_array()) {
        for (const json& entry : *member) {
            entries.push_back(EntryNumber(entry));
        }
    }
    config.AdsOrder = AdsOrderOf(entries);
}

void ReadNextAdsTimer(const json& document, RemoteConfig& config) {
    const auto member = document.find("NextAdsTimer");
    if (member == document.end() || !member->is_number()) {
        return;
    }
    config.NextAdsTimer = AdWaitMinutesOf(member->get<double>());
}

}  // namespace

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
