#include "app/stored_accessibility.h"

#include <fmt/format.h>

#include "engine/core/settings_store.h"

namespace sarvoli::app {

bool StoreAccessibility(const std::filesystem::path& dataFolder, const Accessibility& choices,
                        std::string& error) {
    // The name the engine's application reads its stored settings from.
    engine::SettingsStore settings(dataFolder / "settings.json");
    settings.Load();
    choices.Write(settings);
    if (!settings.Save()) {
        error = fmt::format("cannot store the accessibility choices in {}", settings.File().string());
        return false;
    }
    return true;
}

}  // namespace sarvoli::app
