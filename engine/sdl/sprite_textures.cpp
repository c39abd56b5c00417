#include "engine/sdl/sprite_textures.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>

#include "engine/core/log.h"
#include "engine/sdl/shape_rasterizer.h"

namespace engine {
namespace {

constexpr int kSmallestShapeSide = 8;
constexpr double kStepsPerDoubling = 8;

SDL_Surface* SurfaceOf(const ImagePixels& image) {
    constexpr int kBytesPerPixel = 4;
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                              image.height, 8 * kBytesPerPixel, image.width * kBytesPerPixel,
                                              SDL_PIXELFORMAT_RGBA32);
}

bool IsWellFormed(const ImagePixels& image) {
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4;
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, TextPainter& text, TextureCache& textures,
                               DrawStats& stats)
    : renderer_(renderer), text_(text), textures_(textures), stats_(stats) {}

int SpriteTextures::ShapeSideFor(float pixels) {
    if (!(pixels > kSmallestShapeSide)) {
        return kSmallestShapeSide;
    }
    const double step = std::ceil(kStepsPerDoubling * std::log2(pixels / kSmallestShapeSide) - 1e-9);
    const double side = std::ceil(kSmallestShapeSide * std::exp2(step / kStepsPerDoubling) - 1e-9);
    return static_cast<int>(std::min<double>(std::max<double>(side, std::ceil(pixels)), kMaxShapeSide));
}

const CachedTexture* SpriteTextures::Find(const SpriteRecipe& recipe, Vec2 size) {
    switch (recipe.kind) {
        case SpriteRecipe::Kind::Emoji:
            return text_.Emoji(recipe.emoji);
        case SpriteRecipe::Kind::Shape:
            return Shape(recipe, size);
        case SpriteRecipe::Kind::Text:
            return Text(recipe);
        case SpriteRecipe::Kind::Image:
            return Image(recipe);
    }
    return nullptr;
}

const CachedTexture* SpriteTextures::FindOrMake(const std::string& key,
                                                const std::function<SDL_Surface*()>& makeSurface) {
    if (const CachedTexture* found = textures_.Find(key)) {
        return found;
    }
    SDL_Surface* surface = makeSurface();
    const CachedTexture texture = MakeTexture(renderer_, surface);
    SDL_FreeSurface(surface);
    stats_.textureUploads += texture.texture != nullptr ? 1 : 0;
    return textures_.Insert(key, texture);
}

const CachedTexture* SpriteTextures::Shape(const SpriteRecipe& recipe, Vec2 size) {
    const int width = ShapeSideFor(std::abs(size.x));
    const int height = ShapeSideFor(std::abs(size.y));
    return FindOrMake(fmt::format("p:{}:{}x{}", recipe.id, width, height), [&] {
        ++stats_.shapeRasterisations;
        const ImagePixels pixels = RasterizeShape(recipe, width, height);
        // The surface only borrows the pixels: the texture is made before they go.
        SDL_Surface* borrowed = SurfaceOf(pixels);
        SDL_Surface* copy = borrowed != nullptr ? SDL_DuplicateSurface(borrowed) : nullptr;
        SDL_FreeSurface(borrowed);
        return copy;
    });
}

const CachedTexture* SpriteTextures::Text(const SpriteRecipe& recipe) {
    return FindOrMake(fmt::format("s:{}", recipe.id),
                      [&] { return text_.RenderPicture(recipe.text, recipe.textColor, kTextPictureSize); });
}

const CachedTexture* SpriteTextures::Image(const SpriteRecipe& recipe) {
    return FindOrMake(fmt::format("i:{}", recipe.id), [&]() -> SDL_Surface* {
        if (!recipe.image || !IsWellFormed(*recipe.image)) {
            log::Error(
                "sprite '{}' has no usable pixels (expected width × height × 4 bytes of RGBA); it is not "
                "drawn",
                recipe.name);
            return nullptr;
        }
        return SurfaceOf(*recipe.image);
    });
}

}  // namespace engine
