#pragma once

#include <SDL.h>

#include "engine/core/color.h"
#include "engine/sdl/texture_cache.h"

namespace engine {

// A colour channel in [0, 1] as a byte, rounded; values outside are clamped.
Uint8 ToColorByte(float channel);

// Multiplies the texture's colours by `tint` and its alpha by the tint's alpha for the next draws. An
// opaque texture at full alpha is copied instead of blended: the same pixels, at a fraction of the cost
// on software renderers.
void ApplyTint(const CachedTexture& texture, Color tint);

// Copies `source` (the whole texture when null) to `dest`, mirrored by `flip`, turned `degrees`
// counter-clockwise on screen about `pivot` (screen pixels). A turned texture is always blended: its
// corners are transparent.
void DrawTexture(SDL_Renderer* renderer, const CachedTexture& texture, const SDL_Rect* source,
                 const SDL_FRect& dest, float degrees, SDL_FPoint pivot,
                 SDL_RendererFlip flip = SDL_FLIP_NONE);

// Draws the whole `texture` into `dest` turned `degrees` counter-clockwise on screen about `pivot`, by the
// renderer from the texture as it is, sampled by `turning`: only its visible rectangle is turned, since
// the renderer turns every pixel it is given, transparent or not.
void DrawTurned(SDL_Renderer* renderer, const CachedTexture& texture, const SDL_FRect& dest, float degrees,
                SDL_FPoint pivot, SDL_ScaleMode turning, SDL_RendererFlip flip = SDL_FLIP_NONE);

}  // namespace engine
