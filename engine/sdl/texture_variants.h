#pragma once

#include <SDL.h>

#include <string>

#include "engine/sdl/draw_stats.h"
#include "engine/sdl/texture_cache.h"
#include "engine/sdl/transient_textures.h"

namespace engine {

// A texture already scaled and turned, ready to be copied pixel for pixel, and where it goes.
struct PlacedTexture {
    const CachedTexture* texture = nullptr;
    SDL_FRect dest{};
};

// Copies of textures scaled to the size they are drawn at and turned to their angle, for software
// renderers: blending a picture as it is costs a fraction of stretching or turning it on every draw.
// Every scaled or turned draw goes through such a copy, so the pixels never depend on whether the copy
// was cached. A copy moves into the texture cache once the same size and angle were asked for twice (in one
// frame or two in a row); copies for sizes and angles that are being animated are dropped a frame later
// (see TransientTextures), so they never push the glyphs out of the cache.
class TextureVariants {
  public:
    // Larger copies are not made; such draws go to the renderer as they are.
    static constexpr int kMaxPixels = 1 << 22;

    TextureVariants(SDL_Renderer* renderer, TextureCache& textures, DrawStats& stats);

    // Whether copies pay off on this renderer (software renderers only).
    static bool Worthwhile(SDL_Renderer* renderer);

    // Starts a frame: copies of sizes and angles no longer asked for go.
    void BeginFrame() { fresh_.BeginFrame(); }
    // The copy of `source` (cached under `sourceKey`) drawn into `rect`, turned `degrees` counter-clockwise
    // about the rect's centre and mirrored by `flip`; an empty texture when no copy could be made. The
    // render target is switched while a copy is made, which drops the clip rectangle: callers set it again.
    PlacedTexture Find(const std::string& sourceKey, const CachedTexture& source, const SDL_FRect& rect,
                       float degrees, SDL_RendererFlip flip);

  private:
    CachedTexture Make(const CachedTexture& source, int width, int height, float degrees,
                       SDL_RendererFlip flip, SDL_Point box);

    SDL_Renderer* renderer_;
    DrawStats& stats_;
    TransientTextures fresh_;
};

}  // namespace engine
