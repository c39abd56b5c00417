#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>

#include "engine/core/color.h"
#include "engine/render/draw_list.h"
#include "engine/sdl/draw_stats.h"
#include "engine/sdl/font_set.h"
#include "engine/sdl/text_layout.h"
#include "engine/sdl/texture_cache.h"

namespace engine {

// Draws text: lays it out (wrapping, alignment), draws plain runs with the text font and emoji sequences
// with the colour emoji font scaled to the line height. Runs are rasterised once and cached by (string,
// size, weight, colour): the software renderer blends a picture of the right colour three times faster
// than it modulates a white one. Alpha is applied when drawing, so fades rasterise nothing; a new colour
// rasterises each run once. Layouts are cached too, so a steady frame costs no font work at all.
class TextPainter {
  public:
    TextPainter(SDL_Renderer* renderer, FontSet& fonts, TextureCache& textures, DrawStats& stats);

    // Draws a Text command: its text laid out in its box (centre, size), tinted, rotated about the box's
    // centre.
    void Draw(const DrawCommand& command);

    // The picture of one emoji sequence at the font's strike size (136 × 128), cached.
    const CachedTexture* Emoji(const std::string& sequence);
    static std::string EmojiKey(const std::string& sequence) { return "e:" + sequence; }

    // A new surface (ARGB8888, owned by the caller) with `text` drawn on it in `color` at `pixelSize`,
    // emoji in their own colours, lines centred; nullptr when there is nothing to draw.
    SDL_Surface* RenderPicture(const std::string& text, Color color, int pixelSize);

    // What one font at one size measures, for layout.
    TextMetrics MetricsFor(TTF_Font* font) const;

  private:
    const TextLayout& LayoutFor(const std::string& text, TTF_Font* font, const std::string& fontKey,
                                bool wrap, float maxWidth);
    // The cached picture of `text` in `font` and `color`, rasterised on first use.
    const CachedTexture* Glyphs(const std::string& key, TTF_Font* font, const std::string& text, Color color);
    const CachedTexture* PlainRun(const std::string& text, TTF_Font* font, const std::string& fontKey,
                                  Color color);
    SDL_Surface* RenderGlyphs(TTF_Font* font, const std::string& text, Color color);

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    TextureCache& textures_;
    DrawStats& stats_;
    std::unordered_map<std::string, TextLayout> layouts_;
};

}  // namespace engine
