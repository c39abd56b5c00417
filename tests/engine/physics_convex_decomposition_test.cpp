/*
 * Checks that an outline is cut into convex pieces that a physics shape can use, or refused with a
 * reason. Results are judged by piece count and by area: the pieces' areas must add up to the
 * outline's, and each must be positive and have at most eight corners.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/physics/convex_decomposition.h"

namespace engine {
namespace {

// Signed area by the shoelace sum, positive for counter-clockwise points. For the square (0, 0),
// (1, 0), (1, 1), (0, 1) the terms are 0, 1, 1, 0, giving 2 / 2 = 1. The modulo joins the last
// corner to the first, and an empty piece gives 0.
float Area(const std::vector<Vec2>& piece) {
    float twice = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Vec2 a = piece[i];
        const Vec2 b = piece[(i + 1) % piece.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice / 2;
}

// Checks winding and corner count while it sums, so a test that calls it also tests each piece.
// The checks are EXPECTs, so a bad piece is reported and the sum still completes.
float TotalArea(const ConvexDecomposition& decomposition) {
    float total = 0;
    for (const auto& piece : decomposition.pieces) {
        EXPECT_GT(Area(piece), 0) << "every piece winds counter-clockwise";
        EXPECT_LE(piece.size(), 8u);
        total += Area(piece);
    }
    return total;
}

std::vector<Vec2> RegularPolygon(int corners) {
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        const double angle = i * 2 * std::numbers::pi / corners;
        outline.push_back({static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))});
    }
    return outline;
}

TEST(ConvexDecompositionTest, ConvexOutlineOfUpToEightPointsIsOnePiece) {
    const auto square = DecomposeIntoConvexPieces({{0, 0}, {0, 1}, {1, 1}, {1, 0}});  // clockwise
    ASSERT_TRUE(square.error.empty());
    ASSERT_EQ(square.pieces.size(), 1u);
    // The input winds clockwise and has a signed area of -1, so a total of +1 shows the piece was
    // turned round.
    EXPECT_FLOAT_EQ(TotalArea(square), 1);
    EXPECT_EQ(DecomposeIntoConvexPieces(RegularPolygon(8)).pieces.size(), 1u);
}

TEST(ConvexDecompositionTest, LargerConvexOutlineIsSplitIntoFansCoveringTheSameArea) {
    const auto outline = RegularPolygon(20);
    const auto result = DecomposeIntoConvexPieces(outline);
    ASSERT_TRUE(result.error.empty());
    // A fan of eight corners covers six triangles. Twenty corners make 18 triangles, hence three
    // fans.
    EXPECT_EQ(result.pieces.size(), 3u);
    EXPECT_NEAR(TotalArea(result), Area(outline), 1e-5f);
}

TEST(ConvexDecompositionTest, ConcaveOutlineIsTriangulated) {
    // The corner (2, 1) points inwards. The area is 6 for the full triangle less 2 for the dent,
    // so 4, and two triangles cover it.
    const std::vector<Vec2> arrow{{0, 0}, {2, 1}, {4, 0}, {2, 3}};
    const auto result = DecomposeIntoConvexPieces(arrow);
    ASSERT_TRUE(result.error.empty());
    EXPECT_EQ(result.pieces.size(), 2u);
    EXPECT_FLOAT_EQ(TotalArea(result), Area(arrow));
}

TEST(ConvexDecompositionTest, DuplicateAndCollinearPointsAreDropped) {
    // Three of the seven points add nothing: (0.5, 0) lies on an edge, (1, 0) comes twice, and the
    // last point repeats the first. Four corners remain.
    const auto result =
        DecomposeIntoConvexPieces({{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    ASSERT_EQ(result.pieces.size(), 1u);
    EXPECT_EQ(result.pieces.front().size(), 4u);
}

TEST(ConvexDecompositionTest, UnusableOutlinesGiveAReason) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<Vec2> outline;
        const char* reason;
    };
    // The third outline has enough points but they lie on one line, and its message counts the
    // points as given. In the last, the edges (0, 0)–(1, 1) and (1, 0)–(0, 1) cross at (0.5, 0.5).
    const std::vector<Case> cases{
        {{}, "0 points enclose no area"},
        {{{0, 0}, {1, 0}}, "2 points enclose no area"},
        {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}, "4 points enclose no area"},
        {{{0, 0}, {nan, 1}, {1, 0}}, "is not a finite position"},
        {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}, "crosses itself"},
    };
    for (const Case& c : cases) {
        const auto result = DecomposeIntoConvexPieces(c.outline);
        EXPECT_TRUE(result.pieces.empty()) << c.reason;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    }
}

}  // namespace
}  // namespace engine
