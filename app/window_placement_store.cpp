/*
 * Maps a window placement to five integer settings and back. Writing only changes the store passed
 * in; saving that store is left to the caller.
 */
#include "app/window_placement_store.h"

namespace sarvoli::app {
namespace {

constexpr const char* kX = "WindowX";
constexpr const char* kY = "WindowY";
constexpr const char* kWidth = "WindowWidth";
constexpr const char* kHeight = "WindowHeight";
constexpr const char* kFullScreen = "WindowFullScreen";

}  // namespace

std::optional<engine::WindowPlacement> RememberedPlacement(const engine::SettingsStore& settings) {
    const engine::WindowPlacement placement{settings.GetInt(kX), settings.GetInt(kY), settings.GetInt(kWidth),
                                            settings.GetInt(kHeight), settings.GetInt(kFullScreen) == 1};
    // Only the size decides whether the entry counts. A negative x or y is kept, since a window
    // can stand left of or above the main screen.
    if (placement.width <= 0 || placement.height <= 0) {
        return std::nullopt;
    }
    return placement;
}

void RememberPlacement(engine::SettingsStore& settings, const engine::WindowPlacement& placement) {
    settings.SetInt(kX, placement.x);
    settings.SetInt(kY, placement.y);
    settings.SetInt(kWidth, placement.width);
    settings.SetInt(kHeight, placement.height);
    settings.SetInt(kFullScreen, placement.fullScreen ? 1 : 0);
}

}  // namespace sarvoli::app
