#pragma once

#include <SDL.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "engine/core/vec2.h"
#include "engine/render/draw_list.h"
#include "engine/sdl/draw_stats.h"
#include "engine/sdl/font_set.h"
#include "engine/sdl/sprite_textures.h"
#include "engine/sdl/text_painter.h"
#include "engine/sdl/texture_cache.h"
#include "engine/sdl/texture_variants.h"

namespace engine {

// Executes a DrawList on an SDL renderer: the clear colour over the screen, then every command in order.
// Sprites come from cached textures (see SpriteTextures), tinted with the texture's colour and alpha
// modulation, turned with SDL_RenderCopyExF, cropped for horizontal and vertical fills (growing from the
// side `fillOriginDegrees` points to), and drawn as a fan of textured triangles for radial fills. Text goes
// through TextPainter. Clip rectangles are applied per command. The renderer must outlive the drawer.
class SdlDrawer {
  public:
    SdlDrawer(SDL_Renderer* renderer, FontSet& fonts,
              std::size_t textureBudgetBytes = TextureCache::kDefaultBudgetBytes);

    // Draws one frame for a screen of `screenSize` pixels (the renderer's logical size). Does not present.
    // When making new pictures runs past `deadline` (seconds on SDL's performance counter) with commands
    // still to draw, it stops there and answers false: that frame is unfinished and must not be shown.
    // Drawing a list again goes on where it stopped, since the pictures made so far are kept.
    bool Draw(const DrawList& list, Vec2 screenSize, double deadline = kNoDeadline);

    static constexpr double kNoDeadline = std::numeric_limits<double>::infinity();
    // Now on the clock `deadline` is measured on.
    static double SecondsNow();

    const DrawStats& Stats() const { return stats_; }
    const TextureCache& Textures() const { return textures_; }
    // Where the drawn art's picture sets are, and which one the next frames draw from.
    ArtPictures& Art() { return sprites_.Art(); }

  private:
    void DrawSprite(const DrawCommand& command);
    // Fills the command's box when it is a rectangle of one colour that comes out opaque; false otherwise.
    bool FillSolidRectangle(const DrawCommand& command);
    // `amount` is the share of the turn drawn, 0..1.
    void DrawRadial(const DrawCommand& command, const CachedTexture& texture, const SDL_FRect& rect,
                    SDL_RendererFlip flip, float amount);
    // Draws a scaled or mirrored sprite from a ready copy at its size, turned `degrees` by the renderer;
    // false when there is none to draw from.
    bool DrawFromCopy(const DrawCommand& command, const CachedTexture& texture, const SDL_FRect& rect,
                      float degrees, SDL_RendererFlip flip);
    // How a turned picture is sampled on this renderer.
    SDL_ScaleMode TurnedSampling() const;
    void SetClip(const std::optional<ScreenRect>& clip);
    // Every picture made so far: glyph runs, shapes and uploads.
    std::uint64_t PicturesMade() const;

    SDL_Renderer* renderer_;
    DrawStats stats_;
    TextureCache textures_;
    TextPainter text_;
    SpriteTextures sprites_;
    std::unique_ptr<TextureVariants> variants_;  // software renderers only
    bool clipping_ = false;
};

}  // namespace engine
