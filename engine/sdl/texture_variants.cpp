/*
 * Makes copies of textures at their drawn size, already mirrored, by rendering the source into a
 * target texture. Find rounds the size, builds a key from it and asks the held and cached copies
 * first; only a miss reaches Make, whose result is held even when it failed. Make puts the
 * previous render target back but leaves the renderer's draw colour and the source's tint and
 * blend mode changed, so these must be set again before they matter.
 */
#include "engine/sdl/texture_variants.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/core/log.h"
#include "engine/sdl/texture_drawing.h"

namespace engine {
namespace {

// Where `source`'s visible pixels land in a `width` × `height` copy mirrored by `flip`: scaled outwards to
// whole pixels, with one more on each side for the smoothing of the stretch.
SDL_Rect VisibleInCopy(const CachedTexture& source, int width, int height, SDL_RendererFlip flip) {
    const SDL_Rect visible = VisibleArea(source);
    // The floor of 1 avoids dividing by zero for a source without a size.
    const double scaleX = static_cast<double>(width) / std::max(1, source.width);
    const double scaleY = static_cast<double>(height) / std::max(1, source.height);
    // With a 100-pixel source visible from 10 to 40 and a copy 50 wide, the edges become 5 - 1 = 4
    // and 20 + 1 = 21.
    int left = static_cast<int>(std::floor(visible.x * scaleX)) - 1;
    int right = static_cast<int>(std::ceil((visible.x + visible.w) * scaleX)) + 1;
    int top = static_cast<int>(std::floor(visible.y * scaleY)) - 1;
    int bottom = static_cast<int>(std::ceil((visible.y + visible.h) * scaleY)) + 1;
    if ((flip & SDL_FLIP_HORIZONTAL) != 0) {
        // The pair is computed before either edge is assigned, so both use the old values: 4 and
        // 21 in a width of 50 become 29 and 46.
        std::tie(left, right) = std::pair(width - right, width - left);
    }
    if ((flip & SDL_FLIP_VERTICAL) != 0) {
        std::tie(top, bottom) = std::pair(height - bottom, height - top);
    }
    // The extra pixel may reach past the copy, so the edges are cut back to it.
    left = std::max(left, 0);
    top = std::max(top, 0);
    return {left, top, std::min(right, width) - left, std::min(bottom, height) - top};
}

}  // namespace

// The cache and the stats are kept by reference and must outlive this object.
TextureVariants::TextureVariants(SDL_Renderer* renderer, TextureCache& textures, DrawStats& stats)
    : renderer_(renderer), stats_(stats), fresh_(textures) {}

bool TextureVariants::Worthwhile(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Target support is required too, since Make draws into the copy.
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
           (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

PlacedTexture TextureVariants::Find(const std::string& sourceKey, const CachedTexture& source,
                                    const SDL_FRect& rect, SDL_RendererFlip flip) {
    const int width = std::max(1, static_cast<int>(std::lround(rect.w)));
    const int height = std::max(1, static_cast<int>(std::lround(rect.h)));
    // Multiplied as long long so that large sides cannot overflow; exactly 2048 × 2048 is still
    // allowed.
    if (static_cast<long long>(width) * height > kMaxPixels) {
        return {};
    }
    // Rounding is shared between both sides: a rect at x 10 and 20.4 wide gets a 20-pixel copy at
    // x 10.2.
    const SDL_FRect dest{rect.x + rect.w / 2 - static_cast<float>(width) / 2,
                         rect.y + rect.h / 2 - static_cast<float>(height) / 2, static_cast<float>(width),
                         static_cast<float>(height)};
    // The position is left out, so draws of one size share a copy wherever they stand.
    const std::string key = fmt::format("{}@{}x{}f{}", sourceKey, width, height, static_cast<int>(flip));
    if (const CachedTexture* found = fresh_.Find(key)) {
        // A failure remembered under this key is answered with no texture, without trying again.
        return {found->texture != nullptr ? found : nullptr, dest};
    }
    const CachedTexture* copy = fresh_.Hold(key, Make(source, width, height, flip));
    return {copy->texture != nullptr ? copy : nullptr, dest};
}

CachedTexture TextureVariants::Make(const CachedTexture& source, int width, int height,
                                    SDL_RendererFlip flip) {
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (copy == nullptr) {
        log::Debug("cannot make a {}x{} copy of a texture: {}", width, height, SDL_GetError());
        return {};
    }
    ++stats_.textureUploads;
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Copied as it is (alpha included) into the clear picture, not blended onto it.
    ApplyTint(source, Color::White);
    // Must follow ApplyTint, which picks a blend mode itself and would choose blending for a
    // source that is not opaque.
    SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyExF(renderer_, source.texture, nullptr, nullptr, 0, nullptr, flip);
    SDL_SetRenderTarget(renderer_, previousTarget);
    // The visible rectangle is worked out from the source's, so no pixels are read back from the
    // renderer.
    return {copy, width, height, source.opaque, VisibleInCopy(source, width, height, flip)};
}

}  // namespace engine
