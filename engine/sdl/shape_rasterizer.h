#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/render/sprite.h"

namespace engine {

// Draws a shape recipe into a `width` × `height` picture (RGBA, straight alpha), anti-aliased with a
// one-pixel feather: each pixel's coverage comes from its signed distance to the shape's edge. Rasterising
// once per size and scaling the cached picture keeps every fill, tint and rotation on the plain texture
// path, where drawing geometry every frame would need each of them redone for triangles.
//
// How the unit box maps to the picture: rectangles, rounded rectangles, ellipses and polygons fill it
// (polygon points are 0..1 with y up); circles, rings and pie segments are round, centred, with the
// diameter of the smaller side. The outline is drawn inside the edge.
ImagePixels RasterizeShape(const SpriteRecipe& recipe, int width, int height);

// The colour (RGBA) of every pixel of the recipe's picture at any size, for a rectangle without an outline:
// its edge runs between pixels, so the feather covers none. Empty for every other shape.
std::optional<std::array<std::uint8_t, 4>> UniformColour(const SpriteRecipe& recipe);

}  // namespace engine
