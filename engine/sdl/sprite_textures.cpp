/*
 * Resolves a sprite recipe and a drawn size to a cached texture, making the picture only on a
 * cache miss. Find is the entry point: emoji go straight to the text painter, shapes go through
 * shapes_, and text, images and art share one path through textures_. On a miss, the pixels become
 * an SDL surface, the surface becomes a texture, and the surface is freed once the texture has
 * been made. KeyFor decides what counts as the same picture, so anything that changes the pixels
 * has to show in its key.
 */
#include "engine/sdl/sprite_textures.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/sdl/shape_rasterizer.h"

namespace engine {
namespace {

// The surface points into the image's own bytes, with rows packed at width × 4. The image must
// therefore outlive the surface, and SDL_FreeSurface releases only the surface, not the pixels.
SDL_Surface* SurfaceOf(const ImagePixels& image, Uint32 format = SDL_PIXELFORMAT_RGBA32) {
    constexpr int kBytesPerPixel = 4;
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                              image.height, 8 * kBytesPerPixel, image.width * kBytesPerPixel,
                                              format);
}

// Width and height are checked first, so a negative one never reaches the unsigned product. A 2 ×
// 3 image needs exactly 24 bytes.
bool IsWellFormed(const ImagePixels& image) {
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4;
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, TextPainter& text, TextureCache& textures,
                               DrawStats& stats)
    : renderer_(renderer), text_(text), textures_(textures), stats_(stats), shapes_(textures) {}

int SpriteTextures::ShapeSideFor(float pixels) {
    // Written as a negated comparison so that NaN also lands here instead of reaching lround.
    if (!(pixels >= 1)) {
        return 1;
    }
    // Rounds to the nearest whole pixel, then caps: 2.5 gives 3 and 5000 gives 2048.
    return static_cast<int>(std::min<long>(std::lround(pixels), kMaxShapeSide));
}

std::string SpriteTextures::KeyFor(const SpriteRecipe& recipe, Vec2 size) const {
    switch (recipe.kind) {
        case SpriteRecipe::Kind::Emoji:
            return TextPainter::EmojiKey(recipe.emoji);
        case SpriteRecipe::Kind::Shape:
            // The sign is dropped, so a mirrored shape shares its picture, as do sizes that round
            // alike: 9.6 and 10.4 both key as 10.
            return fmt::format("p:{}:{}x{}", recipe.id, ShapeSideFor(std::abs(size.x)),
                               ShapeSideFor(std::abs(size.y)));
        case SpriteRecipe::Kind::Text:
            return fmt::format("s:{}", recipe.id);
        case SpriteRecipe::Kind::Image:
            return fmt::format("i:{}", recipe.id);
        case SpriteRecipe::Kind::Art:
            // The set number keeps pictures of the same art from different sets apart.
            return fmt::format("a:{}:{}", art_.Set(), recipe.art);
    }
    return {};
}

const CachedTexture* SpriteTextures::Find(const SpriteRecipe& recipe, Vec2 size) {
    if (recipe.kind == SpriteRecipe::Kind::Emoji) {
        return text_.Emoji(recipe.emoji);
    }
    if (recipe.kind == SpriteRecipe::Kind::Shape) {
        return Shape(recipe, size);
    }
    const std::string key = KeyFor(recipe, size);
    if (const CachedTexture* found = textures_.Find(key)) {
        return found;
    }
    // A recipe that cannot be drawn is remembered as a null texture, so it is not retried every frame.
    SDL_Surface* surface = MakeSurface(recipe);
    const CachedTexture texture = MakeTexture(renderer_, surface);
    SDL_FreeSurface(surface);
    stats_.textureUploads += texture.texture != nullptr ? 1 : 0;
    return textures_.Insert(key, texture);
}

SDL_Surface* SpriteTextures::MakeSurface(const SpriteRecipe& recipe) {
    switch (recipe.kind) {
        case SpriteRecipe::Kind::Text:
            return Text(recipe);
        case SpriteRecipe::Kind::Image:
            return Image(recipe);
        case SpriteRecipe::Kind::Art:
            return art_.Load(recipe.art);
        // Find handles both kinds before it gets here.
        case SpriteRecipe::Kind::Shape:
        case SpriteRecipe::Kind::Emoji:
            break;
    }
    return nullptr;
}

const CachedTexture* SpriteTextures::Shape(const SpriteRecipe& recipe, Vec2 size) {
    const std::string key = KeyFor(recipe, size);
    if (const CachedTexture* found = shapes_.Find(key)) {
        return found;
    }
    ++stats_.shapeRasterisations;
    // Uses the same rounding as KeyFor, so the picture's size always matches its key and no side
    // is below one pixel.
    ImagePixels pixels =
        RasterizeShape(recipe, ShapeSideFor(std::abs(size.x)), ShapeSideFor(std::abs(size.y)));
    // Reordered here, where the pixels are ours, so the upload copies them once. The surface only borrows
    // them.
    SwapRedAndBlue(pixels.rgba);
    SDL_Surface* borrowed = SurfaceOf(pixels, SDL_PIXELFORMAT_BGRA32);
    const CachedTexture texture = MakeTexture(renderer_, borrowed);
    SDL_FreeSurface(borrowed);
    stats_.textureUploads += texture.texture != nullptr ? 1 : 0;
    return shapes_.Hold(key, texture);
}

SDL_Surface* SpriteTextures::Text(const SpriteRecipe& recipe) {
    return text_.RenderPicture(recipe.text, recipe.textColor, kTextPictureSize);
}

SDL_Surface* SpriteTextures::Image(const SpriteRecipe& recipe) {
    // The null test must come first, since IsWellFormed takes the dereferenced image.
    if (!recipe.image || !IsWellFormed(*recipe.image)) {
        log::Error(
            "sprite '{}' has no usable pixels (expected width × height × 4 bytes of RGBA); it is not drawn",
            recipe.name);
        return nullptr;
    }
    // Borrows the recipe's pixels, which outlive the upload.
    return SurfaceOf(*recipe.image);
}

}  // namespace engine
