#pragma once

#include <memory>
#include <string_view>

#include "engine/sdl/font_set.h"
#include "engine/ui/approximate_text_measurer.h"
#include "engine/ui/text_measurer.h"

namespace engine {

// Measures text with the real fonts (DejaVu Sans, regular and bold), laid out exactly as the text painter
// lays it out for drawing: the same line breaking, emoji sequences as wide as the painter draws them (the
// line's height scaled to the emoji strike's aspect), lines one font line-skip apart. It needs no window:
// it starts SDL_ttf itself (TTF_Init is counted, so it shares it with the drawing backend). Sizes are
// whole pixels in the font; fractional sizes are measured at the nearest whole size and scaled. When the
// fonts cannot be opened (reported once in the log) it answers with the approximate measurer instead.
class TtfTextMeasurer : public ITextMeasurer {
  public:
    explicit TtfTextMeasurer(FontFiles files = {});
    ~TtfTextMeasurer() override;
    TtfTextMeasurer(const TtfTextMeasurer&) = delete;
    TtfTextMeasurer& operator=(const TtfTextMeasurer&) = delete;

    // Whether the regular and the bold fonts opened.
    bool IsOpen() const { return open_; }

    Vec2 Measure(std::string_view utf8, float pixelSize, bool bold, float wrapWidth) override;

  private:
    bool ttfStarted_ = false;
    bool open_ = false;
    std::unique_ptr<FontSet> fonts_;
    ApproximateTextMeasurer fallback_;
};

}  // namespace engine
