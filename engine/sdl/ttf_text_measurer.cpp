/*
 * Text is measured by running the layout code with metrics taken from an SDL_ttf font. The
 * constructor starts the library and probes both weights, and the outcome decides whether Measure
 * uses the fonts or the approximate measurer. Each measurement picks a whole font size, then
 * scales the metrics back to the size asked for.
 */
#include "engine/sdl/ttf_text_measurer.h"

#include <SDL_ttf.h>

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/sdl/text_layout.h"

namespace engine {

namespace {

// The metrics the text painter draws with, scaled from the whole-pixel font size to the asked size.
TextMetrics ScaledMetrics(TTF_Font* font, float scale) {
    TextMetrics metrics;
    metrics.textWidth = [font, scale](std::string_view text) {
        // SDL_ttf needs a terminating zero, which a string_view does not promise.
        const std::string copy(text);
        int width = 0;
        int height = 0;
        TTF_SizeUTF8(font, copy.c_str(), &width, &height);
        return static_cast<float>(width) * scale;
    };
    const auto fontHeight = static_cast<float>(TTF_FontHeight(font));
    metrics.emojiWidth = fontHeight * FontSet::kEmojiGlyphWidth / FontSet::kEmojiGlyphHeight * scale;
    metrics.lineHeight = static_cast<float>(TTF_FontLineSkip(font)) * scale;
    return metrics;
}

}  // namespace

TtfTextMeasurer::TtfTextMeasurer(FontFiles files) {
    if (TTF_Init() != 0) {
        log::Error("cannot start SDL_ttf to measure text: {}; measuring approximately", TTF_GetError());
        return;
    }
    // Set only after TTF_Init succeeded, so the destructor's TTF_Quit matches exactly one start.
    ttfStarted_ = true;
    fonts_ = std::make_unique<FontSet>(std::move(files));
    open_ = fonts_->Text(FontSet::kMinTextSize, false) != nullptr &&
            fonts_->Text(FontSet::kMinTextSize, true) != nullptr;
}

TtfTextMeasurer::~TtfTextMeasurer() {
    fonts_.reset();  // fonts close before the library they belong to
    if (ttfStarted_) {
        TTF_Quit();
    }
}

Vec2 TtfTextMeasurer::Measure(std::string_view utf8, float pixelSize, bool bold, float wrapWidth) {
    if (!open_) {
        return fallback_.Measure(utf8, pixelSize, bold, wrapWidth);
    }
    // Written as a negation so that a NaN size is also measured as zero.
    if (!(pixelSize > 0) || utf8.empty()) {
        return {};
    }
    const int fontSize = FontSet::ClampTextSize(pixelSize);
    TTF_Font* font = fonts_->Text(fontSize, bold);
    if (font == nullptr) {
        return fallback_.Measure(utf8, pixelSize, bold, wrapWidth);
    }
    // If 16.4 is measured with the font at 16, the scale is 1.025 and a 200-pixel line counts as
    // 205.
    const float scale = pixelSize / static_cast<float>(fontSize);
    const TextLayout layout = LayOutText(utf8, ScaledMetrics(font, scale), wrapWidth > 0, wrapWidth);
    return {layout.width, layout.Height()};
}

}  // namespace engine
