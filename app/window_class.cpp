#include "app/window_class.h"

#include <stdlib.h>

#include <string>

#include "platform/android/application_id.h"

namespace sarvoli::app {

void NameWindowsAfterTheApplication() {
    const std::string id(platform::kApplicationId);
    // SDL reads these from the environment when it opens a window; the last argument keeps a player's own.
    ::setenv("SDL_VIDEO_X11_WMCLASS", id.c_str(), 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", id.c_str(), 0);
}

}  // namespace sarvoli::app
