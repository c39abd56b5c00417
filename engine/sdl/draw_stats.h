#pragma once

#include <cstdint>

namespace engine {

// What the drawing backend has done since it was made. A steady frame (nothing new on screen) adds
// nothing to any of these: every picture comes from the texture cache.
struct DrawStats {
    std::uint64_t glyphRasterisations = 0;  // SDL_ttf render calls: text runs and emoji pictures
    std::uint64_t shapeRasterisations = 0;
    std::uint64_t textureUploads = 0;
    std::uint64_t frames = 0;
};

}  // namespace engine
