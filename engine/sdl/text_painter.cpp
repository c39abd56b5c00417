/*
 * Draws text by laying it out once, rendering each run of glyphs to a texture once and reusing
 * both across frames. Draw takes a layout from LayoutFor and a texture per run from Emoji or
 * PlainRun, which both go through Glyphs and the shared texture cache. RenderPicture uses the same
 * layouts but composes the runs into a single surface for the caller. Fonts come from the FontSet,
 * and the font key made of weight and pixel size keeps cached layouts and pictures of different
 * fonts apart.
 */
#include "engine/sdl/text_painter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/text_alignment.h"
#include "engine/sdl/texture_drawing.h"

namespace engine {
namespace {

// Layouts kept before the whole layout cache is dropped: far more than one screen shows, so only a run
// that keeps making new strings (a counter that changes every frame) ever refills it.
constexpr std::size_t kMaxLayouts = 4096;

bool IsBlank(const std::string& text) {
    // Also true for an empty string.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

std::string FontKey(int pixelSize, bool bold) {
    return fmt::format("{}{}", bold ? 'b' : 'r', pixelSize);
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, FontSet& fonts, TextureCache& textures, DrawStats& stats)
    : renderer_(renderer), fonts_(fonts), textures_(textures), stats_(stats) {}

// The returned function holds the bare font pointer, so the metrics are good only while that font
// is open.
TextMetrics TextPainter::MetricsFor(TTF_Font* font) const {
    TextMetrics metrics;
    metrics.textWidth = [font](std::string_view text) {
        // A string_view need not end in a zero byte, which the C call relies on.
        const std::string copy(text);
        int width = 0;
        int height = 0;
        TTF_SizeUTF8(font, copy.c_str(), &width, &height);
        return static_cast<float>(width);
    };
    const auto fontHeight = static_cast<float>(TTF_FontHeight(font));
    // Emoji are drawn as tall as the text font, with their width following from the glyph's
    // proportions.
    metrics.emojiWidth = fontHeight * FontSet::kEmojiGlyphWidth / FontSet::kEmojiGlyphHeight;
    metrics.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    return metrics;
}

const TextLayout& TextPainter::LayoutFor(const std::string& text, TTF_Font* font, const std::string& fontKey,
                                         bool wrap, float maxWidth) {
    // The width is rounded, so 199.6 and 200.3 share the layout made first. Without wrapping the
    // width changes nothing and is left out. The text comes last, so a '|' inside it cannot be
    // mistaken for a separator.
    std::string key = wrap ? fmt::format("{}|{}|{}", fontKey, std::lround(maxWidth), text)
                           : fmt::format("{}|-|{}", fontKey, text);
    if (const auto found = layouts_.find(key); found != layouts_.end()) {
        return found->second;
    }
    if (layouts_.size() >= kMaxLayouts) {
        // Dropping everything invalidates references returned earlier, so a caller must not keep a
        // layout across another LayoutFor call. It happens before the insertion, which keeps the
        // new reference valid.
        layouts_.clear();
    }
    return layouts_.emplace(std::move(key), LayOutText(text, MetricsFor(font), wrap, maxWidth)).first->second;
}

// The caller owns the returned surface and frees it; nullptr means the glyphs could not be
// rendered. Failed attempts are counted as well.
SDL_Surface* TextPainter::RenderGlyphs(TTF_Font* font, const std::string& text, Color color) {
    ++stats_.glyphRasterisations;
    const SDL_Color sdlColor{ToColorByte(color.r), ToColorByte(color.g), ToColorByte(color.b),
                             ToColorByte(color.a)};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), sdlColor);
    if (surface == nullptr) {
        log::Debug("cannot rasterise '{}': {}", text, TTF_GetError());
    }
    return surface;
}

const CachedTexture* TextPainter::Glyphs(const std::string& key, TTF_Font* font, const std::string& text,
                                         Color color) {
    if (const CachedTexture* found = textures_.Find(key)) {
        return found;
    }
    // A missing font ends as a null texture stored under the key, just like a failed render, so
    // neither is tried again while the entry stays cached.
    SDL_Surface* surface = font != nullptr ? RenderGlyphs(font, text, color) : nullptr;
    const CachedTexture texture = MakeTexture(renderer_, surface);
    SDL_FreeSurface(surface);
    stats_.textureUploads += texture.texture != nullptr ? 1 : 0;
    return textures_.Insert(key, texture);
}

const CachedTexture* TextPainter::Emoji(const std::string& sequence) {
    // The key holds no colour, so one white-tinted picture serves every use of the sequence.
    return Glyphs(EmojiKey(sequence), fonts_.Emoji(), sequence, Color::White);
}

const CachedTexture* TextPainter::PlainRun(const std::string& text, TTF_Font* font,
                                           const std::string& fontKey, Color color) {
    if (IsBlank(text)) {
        return nullptr;
    }
    // Alpha is kept out of both picture and key, so text that fades reuses one texture. A key
    // looks like "tb24#ff0000:Hi".
    const Color opaque{color.r, color.g, color.b, 1};
    const std::string key = fmt::format("t{}#{:02x}{:02x}{:02x}:{}", fontKey, ToColorByte(opaque.r),
                                        ToColorByte(opaque.g), ToColorByte(opaque.b), text);
    return Glyphs(key, font, text, opaque);
}

void TextPainter::Draw(const DrawCommand& command) {
    // Laid out and made at the resting size, drawn `scale` times larger.
    const float scale = command.UsablePictureScale();
    // At fontSize 48 and scale 2 the font is opened at 24 and its pictures are drawn twice as
    // large. The wrap width is divided by the same scale below, so line breaks hold still while
    // the scale is animated.
    const int pixelSize = FontSet::ClampTextSize(command.fontSize / scale);
    TTF_Font* font = fonts_.Text(pixelSize, command.bold);
    if (font == nullptr || command.text.empty()) {
        return;
    }
    const std::string fontKey = FontKey(pixelSize, command.bold);
    // This reference stays valid through the loop because Emoji and PlainRun never touch the
    // layout cache.
    const TextLayout& layout = LayoutFor(command.text, font, fontKey, command.wrap, command.size.x / scale);
    const Vec2 align = AlignmentOf(command.align);
    // Each run turns around the centre of the whole box, not its own, so rotated text moves as one
    // block.
    const SDL_FPoint pivot{command.centre.x, command.centre.y};
    const float left = command.centre.x - command.size.x / 2;
    const float top =
        command.centre.y - command.size.y / 2 + (command.size.y - layout.Height() * scale) * align.y;
    const auto fontHeight = static_cast<float>(TTF_FontHeight(font)) * scale;
    // The colour is in the text's pictures; only the alpha is applied when drawing.
    const Color alphaOnly{1, 1, 1, command.tint.a};
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const LaidOutLine& line = layout.lines[i];
        const float lineLeft = left + (command.size.x - line.width * scale) * align.x;
        const float lineTop = top + static_cast<float>(i) * layout.lineHeight * scale;
        for (const LaidOutRun& run : line.runs) {
            const CachedTexture* texture =
                run.emoji ? Emoji(run.text) : PlainRun(run.text, font, fontKey, command.tint);
            if (texture == nullptr || texture->texture == nullptr) {
                continue;
            }
            // Plain text keeps its texture's own size times the scale, while an emoji picture,
            // made at the emoji font's size, is fitted to the text's height.
            const SDL_FRect dest{lineLeft + run.x * scale, lineTop,
                                 (run.emoji ? run.width : texture->width) * scale,
                                 run.emoji ? fontHeight : texture->height * scale};
            // Set before every draw because cached textures are shared by commands with different
            // alpha.
            ApplyTint(*texture, alphaOnly);
            DrawTexture(renderer_, *texture, nullptr, dest, command.rotation, pivot);
        }
    }
}

// The caller owns the returned surface. Lines are never wrapped here and are centred on the widest
// one.
SDL_Surface* TextPainter::RenderPicture(const std::string& text, Color color, int pixelSize) {
    TTF_Font* font = fonts_.Text(pixelSize, false);
    if (font == nullptr) {
        return nullptr;
    }
    const TextLayout& layout = LayoutFor(text, font, FontKey(pixelSize, false), false, 0);
    // Rounded up so that the last partial column or row is not cut off.
    const int width = static_cast<int>(std::ceil(layout.width));
    const int height = static_cast<int>(std::ceil(layout.Height()));
    // Text made only of blanks lands here, since the layout drops them and its width is 0.
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    // The linear stretch below needs two 32-bit surfaces of the same format, and this is the one
    // TTF_RenderUTF8_Blended produces. New surfaces start fully transparent.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (picture == nullptr) {
        return nullptr;
    }
    const int fontHeight = TTF_FontHeight(font);
    const Color opaque{color.r, color.g, color.b, 1};
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const LaidOutLine& line = layout.lines[i];
        const float lineLeft = (static_cast<float>(width) - line.width) / 2;
        const int lineTop = static_cast<int>(std::lround(static_cast<float>(i) * layout.lineHeight));
        for (const LaidOutRun& run : line.runs) {
            if (!run.emoji && IsBlank(run.text)) {
                continue;
            }
            TTF_Font* runFont = run.emoji ? fonts_.Emoji() : font;
            SDL_Surface* glyphs = runFont != nullptr ? RenderGlyphs(runFont, run.text, opaque) : nullptr;
            if (glyphs == nullptr) {
                // A run that cannot be rendered leaves a gap, and the rest of the picture is still
                // made.
                continue;
            }
            // Runs never overlap, so each is copied as it is rather than blended onto the clear picture.
            SDL_Rect dest{static_cast<int>(std::lround(lineLeft + run.x)), lineTop, glyphs->w, glyphs->h};
            if (run.emoji) {
                // Rounding the position can push an emoji a pixel past the picture. The stretch
                // refuses a target outside the surface, so it is trimmed here; SDL_BlitSurface
                // below clips by itself.
                dest.w = std::min(static_cast<int>(std::lround(run.width)), width - dest.x);
                dest.h = std::min(fontHeight, height - dest.y);
                SDL_SoftStretchLinear(glyphs, nullptr, picture, &dest);
            } else {
                // Without this the glyphs would be blended by their alpha instead of having their
                // colour and alpha copied.
                SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(glyphs, nullptr, picture, &dest);
            }
            SDL_FreeSurface(glyphs);
        }
    }
    return picture;
}

}  // namespace engine
