#include "engine/sdl/texture_drawing.h"

#include <algorithm>
#include <cmath>

namespace engine {

Uint8 ToColorByte(float channel) {
    // Infinity gives 0 as well, not 255; clamping would let NaN through to the rounding.
    if (!std::isfinite(channel)) {
        return 0;
    }
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

void ApplyTint(const CachedTexture& texture, Color tint) {
    SDL_SetTextureColorMod(texture.texture, ToColorByte(tint.r), ToColorByte(tint.g), ToColorByte(tint.b));
    const Uint8 alpha = ToColorByte(tint.a);
    SDL_SetTextureAlphaMod(texture.texture, alpha);
    // Judged on the rounded byte, so an alpha of 0.999 (254.7, rounded to 255) still copies.
    const bool copies = texture.opaque && alpha == SDL_ALPHA_OPAQUE;
    SDL_SetTextureBlendMode(texture.texture, copies ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void DrawTexture(SDL_Renderer* renderer, const CachedTexture& texture, const SDL_Rect* source,
                 const SDL_FRect& dest, float degrees, SDL_FPoint pivot, SDL_RendererFlip flip) {
    if (degrees == 0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer, texture.texture, source, &dest);
        return;
    }
    // SDL turns clockwise on screen, about a point given relative to the destination's corner.
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
    // With the pivot at (50, 40) and `dest` at (30, 30) this is (20, 10).
    const SDL_FPoint centre{pivot.x - dest.x, pivot.y - dest.y};
    SDL_RenderCopyExF(renderer, texture.texture, source, &dest, -degrees, &centre, flip);
}

void DrawTurned(SDL_Renderer* renderer, const CachedTexture& texture, const SDL_FRect& dest, float degrees,
                SDL_FPoint pivot, SDL_ScaleMode turning, SDL_RendererFlip flip) {
    const SDL_Rect visible = VisibleArea(texture);
    if (texture.width <= 0 || texture.height <= 0 || SDL_RectEmpty(&visible)) {
        return;
    }
    const float scaleX = dest.w / static_cast<float>(texture.width);
    const float scaleY = dest.h / static_cast<float>(texture.height);
    // A mirrored draw shows the visible rectangle on the other side of the destination.
    const int left = (flip & SDL_FLIP_HORIZONTAL) != 0 ? texture.width - visible.x - visible.w : visible.x;
    const int top = (flip & SDL_FLIP_VERTICAL) != 0 ? texture.height - visible.y - visible.h : visible.y;
    const SDL_FRect part{dest.x + static_cast<float>(left) * scaleX,
                         dest.y + static_cast<float>(top) * scaleY, static_cast<float>(visible.w) * scaleX,
                         static_cast<float>(visible.h) * scaleY};
    if (degrees == 0 || turning == SDL_ScaleModeLinear) {
        DrawTexture(renderer, texture, &visible, part, degrees, pivot, flip);
        return;
    }
    // The renderer reads a texture's sampling when it runs its queued draws, so the turned draw is run
    // before the texture gets its smooth sampling back for the draws that scale it.
    SDL_SetTextureScaleMode(texture.texture, turning);
    DrawTexture(renderer, texture, &visible, part, degrees, pivot, flip);
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(texture.texture, SDL_ScaleModeLinear);
}

}  // namespace engine
