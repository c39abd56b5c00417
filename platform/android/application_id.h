#pragma once

#include <string_view>

namespace platform {

// This application's package name: the store page "market://details?id=" + it, and the name by which the
// promoted-games list leaves the game itself out. The desktop package is named after it too.
inline constexpr std::string_view kApplicationId = "com.sarvoli.game";

}  // namespace platform
