#pragma once

#include <SDL.h>

#include <string>

#include "engine/sdl/draw_stats.h"
#include "engine/sdl/texture_cache.h"
#include "engine/sdl/transient_textures.h"

namespace engine {

// A texture already scaled and mirrored, ready to be copied pixel for pixel, and where it goes.
struct PlacedTexture {
    const CachedTexture* texture = nullptr;
    SDL_FRect dest{};
};

// Copies of textures scaled to the size they are drawn at and mirrored, for software renderers: blending a
// picture as it is costs a fraction of stretching it on every draw. Every scaled or mirrored draw goes
// through such a copy, so the pixels never depend on whether the copy was cached. A copy moves into the
// texture cache once the same size was asked for twice (in one frame or two in a row); copies for sizes
// that are being animated are dropped a frame later (see TransientTextures), so they never push the glyphs
// out of the cache. Angles are not copied: a turned picture is the renderer's turned draw of the copy at
// its size, so a picture that keeps turning (a spinning wheel) makes no picture per frame.
class TextureVariants {
  public:
    // Larger copies are not made; such draws go to the renderer as they are.
    static constexpr int kMaxPixels = 1 << 22;

    TextureVariants(SDL_Renderer* renderer, TextureCache& textures, DrawStats& stats);

    // Whether copies pay off on this renderer (software renderers only).
    static bool Worthwhile(SDL_Renderer* renderer);

    // Starts a frame: copies of sizes and angles no longer asked for go.
    void BeginFrame() { fresh_.BeginFrame(); }
    // The copy of `source` (cached under `sourceKey`) at the whole-pixel size of `rect`, mirrored by `flip`,
    // and its place centred on the rect; an empty texture when no copy could be made. The render target is
    // switched while a copy is made, which drops the clip rectangle: callers set it again.
    PlacedTexture Find(const std::string& sourceKey, const CachedTexture& source, const SDL_FRect& rect,
                       SDL_RendererFlip flip);

  private:
    CachedTexture Make(const CachedTexture& source, int width, int height, SDL_RendererFlip flip);

    SDL_Renderer* renderer_;
    DrawStats& stats_;
    TransientTextures fresh_;
};

}  // namespace engine
