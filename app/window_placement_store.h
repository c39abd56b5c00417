#pragma once

#include <optional>

#include "engine/core/settings_store.h"
#include "engine/sdl/window_placement.h"

namespace sarvoli::app {

// The window's place between runs, kept in the stored settings beside the game's own keys. Nothing is
// remembered until a window has been closed once; a damaged entry (a size of 0 or less) forgets it all.
std::optional<engine::WindowPlacement> RememberedPlacement(const engine::SettingsStore& settings);
void RememberPlacement(engine::SettingsStore& settings, const engine::WindowPlacement& placement);

}  // namespace sarvoli::app
