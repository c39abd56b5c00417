/*
 * Builds the immutable recipes behind sprites: a factory fills a local recipe, stamps it with a
 * fresh id from one shared counter and moves it into a shared const object. Since the id is new on
 * each call, two sprites made from equal arguments still count as different pictures to a cache
 * keyed on it, so keep and share a Sprite rather than remake it.
 */
#include "engine/render/sprite.h"

namespace engine {

namespace {

// Incremented before use, so the first id is 1 and 0 marks a recipe no factory has stamped. The
// counter has no lock; calls must not overlap between threads.
std::uint64_t NextRecipeId() {
    static std::uint64_t last = 0;
    return ++last;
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
    recipe.id = NextRecipeId();
    // Built before the move below, which may leave `emoji` empty.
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

// Overwrites the caller's kind and id, so an altered copy of an existing recipe gets its own
// identity; a name that is already set is kept.
Sprite MakeShapeSprite(SpriteRecipe recipe) {
    recipe.kind = SpriteRecipe::Kind::Shape;
    recipe.id = NextRecipeId();
    if (recipe.name.empty()) {
        recipe.name = std::string("shape:") + ShapeName(recipe.shape);
    }
    return std::make_shared<const SpriteRecipe>(std::move(recipe));
}

Sprite MakeTextSprite(std::string text, Color color) {
    SpriteRecipe recipe;
    recipe.kind = SpriteRecipe::Kind::Text;
    recipe.id = NextRecipeId();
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

}  // namespace engine
