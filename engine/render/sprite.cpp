#include "engine/render/sprite.h"

#include <fmt/format.h>

#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {

namespace {

// Incremented before use, so the first id is 1 and 0 marks a recipe no factory has stamped. The
// counter has no lock; calls must not overlap between threads.
std::uint64_t NextRecipeId() {
    static std::uint64_t last = 0;
    return ++last;
}

// Recipes that look the same share an id, and with it their picture in the drawing backend's cache: a
// scene built again (a level played once more) makes sprites anew, and would otherwise make every one of
// their pictures again while the old ones wait in the cache to be pushed out. The looks kept are as many
// as the game has different sprites.
std::uint64_t IdOfLook(std::string look) {
    static std::mutex guard;
    static std::unordered_map<std::string, std::uint64_t> ids;
    const std::scoped_lock lock(guard);
    const auto [entry, added] = ids.try_emplace(std::move(look), 0);
    if (added) {
        entry->second = NextRecipeId();
    }
    return entry->second;
}

std::string LookOf(Color color) {
    return fmt::format("{},{},{},{}", color.r, color.g, color.b, color.a);
}

// Every field a shape's picture is made from, floats written so that they read back exactly.
std::string ShapeLook(const SpriteRecipe& recipe) {
    std::string look =
        fmt::format("shape {} {} {} {} {} {} {} {}", static_cast<int>(recipe.shape), LookOf(recipe.fill),
                    LookOf(recipe.outline), recipe.outlineWidth, recipe.cornerRadius, recipe.innerRadius,
                    recipe.startDegrees, recipe.sweepDegrees);
    for (const Vec2 point : recipe.points) {
        look += fmt::format(" {},{}", point.x, point.y);
    }
    return look;
}

const char* ShapeName(ShapeKind shape) {
    switch (shape) {
        case ShapeKind::Rectangle:
            return "rectangle";
        case ShapeKind::RoundedRectangle:
            return "rounded-rectangle";
        case ShapeKind::Circle:
            return "circle";
        case ShapeKind::Ellipse:
            return "ellipse";
        case ShapeKind::Ring:
            return "ring";
        case ShapeKind::PieSegment:
            return "pie";
        case ShapeKind::Polygon:
            return "polygon";
    }
    return "shape";
}

}  // namespace

Sprite MakeEmojiSprite(std::string emoji) {
    SpriteRecipe recipe;
    recipe.kind = SpriteRecipe::Kind::Emoji;
    recipe.id = IdOfLook("emoji " + emoji);
    recipe.name = "emoji:" + emoji;
    recipe.emoji = std::move(emoji);
    return std::make_shared<const SpriteRecipe>(std::move(recipe));
}

Sprite MakeShapeSprite(ShapeKind shape, Color fill) {
    SpriteRecipe recipe;
    recipe.shape = shape;
    recipe.fill = fill;
    return MakeShapeSprite(std::move(recipe));
}

Sprite MakeShapeSprite(SpriteRecipe recipe) {
    recipe.kind = SpriteRecipe::Kind::Shape;
    recipe.id = IdOfLook(ShapeLook(recipe));
    if (recipe.name.empty()) {
        recipe.name = std::string("shape:") + ShapeName(recipe.shape);
    }
    return std::make_shared<const SpriteRecipe>(std::move(recipe));
}

Sprite MakeTextSprite(std::string text, Color color) {
    SpriteRecipe recipe;
    recipe.kind = SpriteRecipe::Kind::Text;
    recipe.id = IdOfLook(fmt::format("text {} {}", LookOf(color), text));
    recipe.name = "text:" + text;
    recipe.text = std::move(text);
    recipe.textColor = color;
    return std::make_shared<const SpriteRecipe>(std::move(recipe));
}

Sprite MakeImageSprite(std::shared_ptr<const ImagePixels> image, std::string name) {
    SpriteRecipe recipe;
    recipe.kind = SpriteRecipe::Kind::Image;
    recipe.id = NextRecipeId();
    recipe.name = std::move(name);
    recipe.image = std::move(image);
    return std::make_shared<const SpriteRecipe>(std::move(recipe));
}

Sprite MakeArtSprite(std::string id) {
    SpriteRecipe recipe;
    recipe.kind = SpriteRecipe::Kind::Art;
    recipe.id = IdOfLook("art " + id);
    recipe.name = "art:" + id;
    recipe.art = std::move(id);
    return std::make_shared<const SpriteRecipe>(std::move(recipe));
}

}  // namespace engine
