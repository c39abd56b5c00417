/*
 * Rasterises sprite recipes to RGBA bytes and holds the result to two promises. A table of
 * recipes, each with a size and an expected hash, pins the exact pixels. UniformColour is compared
 * with real rasterised pixels, so that a caller relying on its single colour gets what drawing the
 * shape would have given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdl/shape_rasterizer.h"

namespace engine {
namespace {

// 64-bit FNV-1a: each byte is XORed in before the multiplication, which wraps modulo 2^64. Both
// the values and the order of the bytes affect the result, so one changed channel shows up.
std::uint64_t Fnv1a(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t byte : bytes) {
        hash = (hash ^ byte) * 1099511628211ull;
    }
    return hash;
}

// The fill is slightly see-through, with alpha 230, so the hashes cover the handling of alpha too.
SpriteRecipe Recipe(ShapeKind shape) {
    SpriteRecipe recipe;
    recipe.shape = shape;
    recipe.fill = Color::FromRgba8(200, 120, 40, 230);
    return recipe;
}

// The hash belongs to this exact recipe and size; changing either calls for a new hash. The name
// only labels a failure.
struct Picture {
    std::string name;
    SpriteRecipe recipe;
    int width;
    int height;
    std::uint64_t hash;
};

std::vector<Picture> Pictures() {
    SpriteRecipe outlined = Recipe(ShapeKind::RoundedRectangle);
    outlined.cornerRadius = 0.2f;
    outlined.outline = Color::FromRgba8(30, 30, 30);
    outlined.outlineWidth = 0.08f;
    SpriteRecipe rounded = Recipe(ShapeKind::RoundedRectangle);
    rounded.cornerRadius = 0.5f;
    SpriteRecipe ring = Recipe(ShapeKind::Ring);
    ring.innerRadius = 0.6f;
    SpriteRecipe pie = Recipe(ShapeKind::PieSegment);
    pie.startDegrees = 30;
    pie.sweepDegrees = 250;
    SpriteRecipe star = Recipe(ShapeKind::Polygon);
    star.points = {{0.5f, 1},     {0.62f, 0.62f}, {1, 0.6f},     {0.7f, 0.38f}, {0.8f, 0},
                   {0.5f, 0.24f}, {0.2f, 0},      {0.3f, 0.38f}, {0, 0.6f},     {0.38f, 0.62f}};
    // With a transparent fill, only the outline contributes visible pixels.
    SpriteRecipe clear = Recipe(ShapeKind::Circle);
    clear.fill = Color::Clear;
    clear.outline = Color::White;
    clear.outlineWidth = 0.1f;
    return {
        {"rectangle", Recipe(ShapeKind::Rectangle), 301, 77, 4477590677888786187ull},
        {"outlined rounded rectangle", outlined, 240, 96, 5480957036511201493ull},
        {"pill", rounded, 190, 40, 14071249113032699877ull},
        {"circle", Recipe(ShapeKind::Circle), 129, 129, 14126575900793888715ull},
        {"wide ellipse", Recipe(ShapeKind::Ellipse), 400, 37, 8972507068302214245ull},
        {"ring", ring, 90, 70, 1454265336632386629ull},
        {"pie", pie, 64, 64, 10318185397554408630ull},
        {"star", star, 150, 143, 2199262632352911125ull},
        {"outline only", clear, 50, 50, 9024230137496952053ull},
        {"a sliver", Recipe(ShapeKind::Circle), 3, 1, 13043970129472118891ull},
    };
}

// Shapes are drawn once and cached, so their pixels must not drift between versions of the rasteriser:
// each picture is pinned by a hash of its bytes.
TEST(ShapeRasterizerTest, PicturesStayPixelForPixelTheSame) {
    for (const Picture& picture : Pictures()) {
        const ImagePixels image = RasterizeShape(picture.recipe, picture.width, picture.height);
        // Four bytes per pixel with no padding between rows: 301 × 77 gives 92708 bytes. The cast
        // comes first so that the product is computed in size_t rather than int.
        ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(picture.width) * picture.height * 4);
        EXPECT_EQ(Fnv1a(image.rgba), picture.hash) << picture.name;
    }
}

TEST(ShapeRasterizerTest, OnlyARectangleWithoutAnOutlineHasOneColourAtEverySize) {
    const SpriteRecipe rectangle = Recipe(ShapeKind::Rectangle);
    const std::optional<std::array<std::uint8_t, 4>> colour = UniformColour(rectangle);
    ASSERT_TRUE(colour.has_value());
    // From a single pixel to uneven sides, so that edges would show if they were blended
    // differently from the middle.
    for (const auto& [width, height] : {std::pair{1, 1}, {3, 200}, {301, 77}}) {
        const ImagePixels image = RasterizeShape(rectangle, width, height);
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            ASSERT_TRUE(std::equal(colour->begin(), colour->end(), image.rgba.begin() + i))
                << width << "x" << height << " pixel " << i / 4;
        }
    }
    SpriteRecipe outlined = rectangle;
    // The rectangle gains an outline in a second colour, so no single colour can stand for it.
    // Rounded corners rule it out as well, even without an outline.
    outlined.outline = Color::Black;
    outlined.outlineWidth = 0.1f;
    EXPECT_FALSE(UniformColour(outlined).has_value());
    EXPECT_FALSE(UniformColour(Recipe(ShapeKind::RoundedRectangle)).has_value());
    // The outline colour stays black here; the width alone decides.
    outlined.outlineWidth = 0;
    EXPECT_TRUE(UniformColour(outlined).has_value()) << "an outline of no width draws nothing";
}

}  // namespace
}  // namespace engine
