#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec2.h"

namespace engine {

// Decoded pixels, RGBA 8 bits per channel, rows top to bottom.
struct ImagePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

enum class ShapeKind { Rectangle, RoundedRectangle, Circle, Ellipse, Ring, PieSegment, Polygon };

// How a picture is made: every sprite is a recipe that the drawing backend turns into a picture once and
// caches (drawn art is read from the pictures the build rasterised; everything else is made in memory).
// Recipes are immutable and shared; the backend keys its cache on `id`, which recipes of the same look share
// (an image's pixels are not compared: each image recipe has its own).
struct SpriteRecipe {
    enum class Kind { Emoji, Shape, Text, Image, Art };

    Kind kind = Kind::Shape;
    std::uint64_t id = 0;  // the same for recipes that look the same, set by the factories below
    std::string name;      // shown to tools ("emoji:🍜", "shape:circle", ...)

    // Emoji: one emoji sequence (ZWJ and variation selectors kept whole), drawn from the colour emoji font.
    std::string emoji;

    // Shape, in a unit box scaled to the destination size.
    ShapeKind shape = ShapeKind::Rectangle;
    Color fill = Color::White;
    Color outline = Color::Clear;
    float outlineWidth = 0;  // fraction of the smaller side
    float cornerRadius = 0;  // fraction of the smaller side, rounded rectangles
    float innerRadius = 0;   // fraction of the outer radius, rings
    float startDegrees = 0;  // pie segments: counter-clockwise from the positive x axis
    float sweepDegrees = 360;
    std::vector<Vec2> points;  // polygons, in the unit box (0..1, y up)

    // Text: a label rasterised as a picture.
    std::string text;
    Color textColor = Color::Black;

    // Image: downloaded or generated pixels.
    std::shared_ptr<const ImagePixels> image;

    // Art: the id of one of the game's drawn pictures ("customer-bapak"), the name of its file in every
    // picture set. Nothing is read until the picture is first drawn, so a run that draws nothing never
    // decodes one.
    std::string art;
};

using Sprite = std::shared_ptr<const SpriteRecipe>;

Sprite MakeEmojiSprite(std::string emoji);
Sprite MakeShapeSprite(ShapeKind shape, Color fill);
Sprite MakeShapeSprite(SpriteRecipe recipe);
Sprite MakeTextSprite(std::string text, Color color);
Sprite MakeImageSprite(std::shared_ptr<const ImagePixels> image, std::string name = "image");
// Named "art:<id>" for tools.
Sprite MakeArtSprite(std::string id);

}  // namespace engine
