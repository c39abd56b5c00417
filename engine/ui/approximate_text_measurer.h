#pragma once

#include <string_view>

#include "engine/ui/text_measurer.h"

namespace engine {

// A font-free measurer with fixed advances, so headless runs lay out the same on every machine: a space is
// 0.3 em, other characters 0.55 em (0.6 em bold), an emoji (U+1F000 and above, U+2600–U+27BF) is a square
// of the line height, joiners, variation selectors, skin tones and tags take no room. Lines are 1.2 em.
class ApproximateTextMeasurer : public ITextMeasurer {
  public:
    static constexpr float kLineHeightEm = 1.2f;
    static constexpr float kSpaceEm = 0.3f;
    static constexpr float kCharacterEm = 0.55f;
    static constexpr float kBoldCharacterEm = 0.6f;

    Vec2 Measure(std::string_view utf8, float pixelSize, bool bold, float wrapWidth) override;

    // The width of one line, no wrapping.
    static float LineWidth(std::string_view utf8, float pixelSize, bool bold);
};

}  // namespace engine
