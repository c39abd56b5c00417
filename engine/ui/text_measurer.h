#pragma once

#include <string_view>

#include "engine/core/vec2.h"

namespace engine {

// Measures how much room a text takes, so layout can size elements to their labels. The interface uses a
// deterministic approximation by default; the desktop backend installs one that reads the real font.
class ITextMeasurer {
  public:
    virtual ~ITextMeasurer() = default;
    // The width and height of `utf8` at `pixelSize` (the font's em size, in the caller's units: canvas units
    // for layout). With `wrapWidth` > 0 lines longer than it break between words (a word longer than a whole
    // line breaks between characters); with 0 only '\n' breaks lines. The height is lines × line height.
    virtual Vec2 Measure(std::string_view utf8, float pixelSize, bool bold, float wrapWidth) = 0;
};

}  // namespace engine
