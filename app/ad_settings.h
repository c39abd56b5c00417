#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/ads/simulated_ad_network.h"

namespace sarvoli::app {

// How the desktop game's two simulated networks behave, from the ads settings file.
struct AdSettings {
    platform::SimulatedAdSettings yodo1;
    platform::SimulatedAdSettings appodeal;
};

// Reads `file`; nothing, with "<file>: <field> <problem>" in `error`, when it is missing or unusable.
std::optional<AdSettings> ReadAdSettings(const std::filesystem::path& file, std::string& error);

}  // namespace sarvoli::app
