#include <gtest/gtest.h>

#include <memory>

#include "engine/render/sprite.h"

namespace engine {
namespace {

// The drawing backend keys its pictures on the id: recipes made again with the same look (a scene built
// once more) must find the pictures already made, and any difference must not.
TEST(SpriteTest, RecipesThatLookTheSameShareAnIdAndAnyDifferenceGivesAnother) {
    SpriteRecipe wedge;
    wedge.shape = ShapeKind::PieSegment;
    wedge.fill = Color::Red;
    wedge.startDegrees = 45;
    wedge.sweepDegrees = 45;
    const Sprite first = MakeShapeSprite(wedge);
    EXPECT_EQ(MakeShapeSprite(wedge)->id, first->id);
    SpriteRecipe turned = wedge;
    turned.startDegrees = 90;
    SpriteRecipe outlined = wedge;
    outlined.outline = Color::White;
    SpriteRecipe pointed = wedge;
    pointed.points = {{0, 0}, {1, 1}};
    for (const SpriteRecipe& other : {turned, outlined, pointed}) {
        EXPECT_NE(MakeShapeSprite(other)->id, first->id);
    }
    EXPECT_EQ(MakeTextSprite("x3", Color::White)->id, MakeTextSprite("x3", Color::White)->id);
    EXPECT_NE(MakeTextSprite("x3", Color::White)->id, MakeTextSprite("x3", Color::Black)->id);
    EXPECT_NE(MakeTextSprite("x3", Color::White)->id, MakeTextSprite("x5", Color::White)->id);
    EXPECT_EQ(MakeEmojiSprite("🍜")->id, MakeEmojiSprite("🍜")->id);
    // Pixels are not compared: each image is a picture of its own.
    const auto pixels = std::make_shared<const ImagePixels>();
    EXPECT_NE(MakeImageSprite(pixels)->id, MakeImageSprite(pixels)->id);
}

}  // namespace
}  // namespace engine
