#pragma once

#include <string>
#include <vector>

#include "engine/core/vec2.h"

namespace engine {

// An outline split into convex pieces that Box2D can hold (at most 8 vertices each, counter-clockwise),
// or the reason it cannot be.
struct ConvexDecomposition {
    std::vector<std::vector<Vec2>> pieces;
    std::string error;  // empty when the outline was usable
};

// Splits a simple polygon outline (either winding, convex or not, any number of points) into convex pieces:
// a convex outline into fans of up to 8 vertices, a concave one into triangles. Duplicate and collinear
// points are dropped first. An outline with fewer than 3 usable points or a non-finite coordinate gives an
// error instead, and so does one whose edges cross in a way that leaves no consistent inside.
ConvexDecomposition DecomposeIntoConvexPieces(const std::vector<Vec2>& outline);

}  // namespace engine
