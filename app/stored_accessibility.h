#pragma once

#include <filesystem>
#include <string>

#include "game/core/accessibility.h"

namespace sarvoli::app {

// Writes `choices` into the stored settings of `dataFolder` before the game starts, as the options panel
// would: the other stored settings are kept. False with the reason when the settings cannot be saved.
bool StoreAccessibility(const std::filesystem::path& dataFolder, const Accessibility& choices,
                        std::string& error);

}  // namespace sarvoli::app
