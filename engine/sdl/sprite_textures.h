#pragma once

#include <SDL.h>

#include <string>

#include "engine/core/vec2.h"
#include "engine/render/sprite.h"
#include "engine/sdl/art_pictures.h"
#include "engine/sdl/draw_stats.h"
#include "engine/sdl/text_painter.h"
#include "engine/sdl/texture_cache.h"
#include "engine/sdl/transient_textures.h"

namespace engine {

// Turns sprite recipes into textures, once, through the texture cache: emoji from the colour font (one
// picture per sequence, shared by every recipe that shows it), shapes rasterised at the whole-pixel size
// they are drawn (so they are copied as they are, never stretched; a size being animated gets a picture
// per frame that is dropped again, see TransientTextures), text labels at a reference size, image pixels
// as they are, drawn art from the picture set the window's size calls for (see ArtPictures).
class SpriteTextures {
  public:
    // Text sprites are rasterised at this size and scaled.
    static constexpr int kTextPictureSize = 64;
    // Shapes are rasterised at no more than this many pixels a side.
    static constexpr int kMaxShapeSide = 2048;

    SpriteTextures(SDL_Renderer* renderer, TextPainter& text, TextureCache& textures, DrawStats& stats);

    // The texture to draw `recipe` with at `size` screen pixels; nullptr (or a null texture) when it cannot
    // be made, which was reported when first tried.
    const CachedTexture* Find(const SpriteRecipe& recipe, Vec2 size);
    // The texture cache key of what Find gives for `recipe` at `size`.
    std::string KeyFor(const SpriteRecipe& recipe, Vec2 size) const;
    ArtPictures& Art() { return art_; }
    const ArtPictures& Art() const { return art_; }
    // Starts a frame: pictures of shape sizes no longer drawn go.
    void BeginFrame() { shapes_.BeginFrame(); }

    // The side a shape drawn `pixels` long is rasterised at.
    static int ShapeSideFor(float pixels);

  private:
    const CachedTexture* Shape(const SpriteRecipe& recipe, Vec2 size);
    SDL_Surface* Text(const SpriteRecipe& recipe);
    static SDL_Surface* Image(const SpriteRecipe& recipe);
    // A new surface (owned by the caller) with the recipe's picture; nullptr when it cannot be made.
    SDL_Surface* MakeSurface(const SpriteRecipe& recipe);

    SDL_Renderer* renderer_;
    TextPainter& text_;
    TextureCache& textures_;
    DrawStats& stats_;
    TransientTextures shapes_;
    ArtPictures art_;
};

}  // namespace engine
