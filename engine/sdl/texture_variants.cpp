/*
 * Makes copies of textures already scaled, turned and mirrored, so that each can be drawn at its
 * own size without repeating that work. Find works out the copy's box and place, looks it up in
 * `fresh_` by source, size, angle and flip, and calls Make on a miss. Make draws the source into a
 * new target texture, borrowing the renderer's target and changing the source's tint and blend
 * mode.
 */
#include "engine/sdl/texture_variants.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/sdl/texture_drawing.h"

namespace engine {
namespace {

// The whole-pixel box a `width` × `height` picture needs once turned by `degrees`.
SDL_Point TurnedBox(int width, int height, float degrees) {
    if (degrees == 0) {
        return {width, height};
    }
    const double radians = degrees * std::numbers::pi / 180.0;
    const double cosine = std::abs(std::cos(radians));
    const double sine = std::abs(std::sin(radians));
    // One pixel of margin on each side for the smoothed edge of the turned picture.
    constexpr int kMargin = 2;
    // 100 × 50 turned by 30° needs 86.6 + 25 = 111.6 by 50 + 43.3 = 93.3, which gives 114 × 96
    // with rounding and margin.
    return {static_cast<int>(std::ceil(width * cosine + height * sine)) + kMargin,
            static_cast<int>(std::ceil(width * sine + height * cosine)) + kMargin};
}

}  // namespace

TextureVariants::TextureVariants(SDL_Renderer* renderer, TextureCache& textures, DrawStats& stats)
    : renderer_(renderer), stats_(stats), fresh_(textures) {}

bool TextureVariants::Worthwhile(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Both flags are needed: Make draws into a texture, which a renderer without target support
    // cannot do. A failed query counts as no.
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
           (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

PlacedTexture TextureVariants::Find(const std::string& sourceKey, const CachedTexture& source,
                                    const SDL_FRect& rect, float degrees, SDL_RendererFlip flip) {
    // At least one pixel, as SDL refuses to create a texture with a zero side.
    const int width = std::max(1, static_cast<int>(std::lround(rect.w)));
    const int height = std::max(1, static_cast<int>(std::lround(rect.h)));
    const SDL_Point box = TurnedBox(width, height, degrees);
    // Widened before multiplying so that a huge box cannot overflow int.
    if (static_cast<long long>(box.x) * box.y > kMaxPixels) {
        return {};
    }
    // The box shares the centre of `rect`: for 100 × 50 at (10, 10) turned by 30°, the centre (60,
    // 35) puts it at (3, -13).
    const SDL_FRect dest{rect.x + rect.w / 2 - static_cast<float>(box.x) / 2,
                         rect.y + rect.h / 2 - static_cast<float>(box.y) / 2, static_cast<float>(box.x),
                         static_cast<float>(box.y)};
    // Position and tint are not part of the key, so a moving or fading picture keeps its copy. The
    // angle is in hundredths of a degree: 30° reads r3000.
    const std::string key = fmt::format("{}@{}x{}r{}f{}", sourceKey, width, height,
                                        std::lround(degrees * 100), static_cast<int>(flip));
    if (const CachedTexture* found = fresh_.Find(key)) {
        // An entry without a texture records a failed Make, which is not tried again while it is
        // held.
        return {found->texture != nullptr ? found : nullptr, dest};
    }
    const CachedTexture* copy = fresh_.Hold(key, Make(source, width, height, degrees, flip, box));
    return {copy->texture != nullptr ? copy : nullptr, dest};
}

CachedTexture TextureVariants::Make(const CachedTexture& source, int width, int height, float degrees,
                                    SDL_RendererFlip flip, SDL_Point box) {
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box.x, box.y);
    if (copy == nullptr) {
        log::Debug("cannot make a {}x{} copy of a texture: {}", box.x, box.y, SDL_GetError());
        return {};
    }
    ++stats_.textureUploads;
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    // Cleared to transparent because a new target's contents are undefined and the turned picture
    // leaves the corners uncovered.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Copied as it is (alpha included) into the clear picture, not blended onto it.
    ApplyTint(source, Color::White);
    // Must follow ApplyTint, which sets a blend mode itself. Blending would multiply colours by
    // alpha here and again when the copy is drawn: white at alpha 128 would be stored as grey 128.
    SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_NONE);
    const SDL_FRect inner{static_cast<float>(box.x - width) / 2, static_cast<float>(box.y - height) / 2,
                          static_cast<float>(width), static_cast<float>(height)};
    // The null centre turns the picture about the middle of `inner`, which is also the middle of
    // the box.
    SDL_RenderCopyExF(renderer_, source.texture, nullptr, &inner, -degrees, nullptr, flip);
    // Without this, later draws would land in the copy.
    SDL_SetRenderTarget(renderer_, previousTarget);
    // A copy that is not turned covers its box as the source does.
    return {copy, box.x, box.y, source.opaque && degrees == 0};
}

}  // namespace engine
