/*
 * Turns a shape recipe into pixels by asking one question per pixel centre: how far is it from the
 * edge? RasterizeShape allocates a clear picture and gives it to a ShapePainter, which gets a
 * distance function from ShapeField and walks the picture in tiles, or pixel by pixel for
 * ellipses. Each sampled distance becomes a coverage between 0 and 1, and WritePixel mixes fill
 * and outline by it. Distances are measured from the picture's centre with y pointing down, so
 * angles and polygon points given with y up are flipped on the way in. UniformColour shortcuts the
 * plain rectangle through the same WritePixel, so both give the same bytes.
 */
#include "engine/sdl/shape_rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace engine {
namespace {

struct Point {
    double x = 0;
    double y = 0;
};

double Length(Point p) {
    return std::hypot(p.x, p.y);
}

// Signed distance in pixels from a point to the shape's edge: negative inside.
using DistanceField = std::function<double(Point)>;

// Shrinks the box by the corner radius, measures to that smaller box, then takes the radius off
// again, which rounds the corners. With halfSize (50, 30) and radius 10, the point (50, 0) gives q
// = (10, -20) and distance 10 - 10 = 0, while the corner (50, 30) gives q = (10, 10) and 14.14 -
// 10 = 4.14, outside.
double BoxDistance(Point p, Point halfSize, double radius) {
    const double qx = std::abs(p.x) - halfSize.x + radius;
    const double qy = std::abs(p.y) - halfSize.y + radius;
    const double outside = Length({std::max(qx, 0.0), std::max(qy, 0.0)});
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

// A close approximation that is exact on the axes and good to a fraction of a pixel near the edge, which
// is all the feather needs.
double EllipseDistance(Point p, Point radii) {
    const double k0 = Length({p.x / radii.x, p.y / radii.y});
    const double k1 = Length({p.x / (radii.x * radii.x), p.y / (radii.y * radii.y)});
    // Only the centre makes k1 zero; the division below would be 0 / 0 there, so the smaller
    // radius stands in as the depth.
    if (k1 == 0) {
        return -std::min(radii.x, radii.y);
    }
    return k0 * (k0 - 1.0) / k1;
}

double DistanceToHalfLine(Point p, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const Point direction{std::cos(radians), -std::sin(radians)};  // y down in the picture
    // Stopping at 0 makes this a ray and not a full line: a point behind the origin is measured to
    // the origin itself.
    const double along = std::max(0.0, p.x * direction.x + p.y * direction.y);
    return Length({p.x - direction.x * along, p.y - direction.y * along});
}

double PositiveDegrees(double degrees) {
    // fmod keeps the sign of its argument, so -30 stays -30 here and becomes 330 below; 750 gives
    // 30.
    const double wrapped = std::fmod(degrees, 360.0);
    return wrapped < 0 ? wrapped + 360.0 : wrapped;
}

double WedgeDistance(Point p, double startDegrees, double sweepDegrees) {
    // A negative sweep is the same wedge walked from its other end: start 90 with sweep -60
    // becomes start 30 with sweep 60.
    if (sweepDegrees < 0) {
        startDegrees += sweepDegrees;
        sweepDegrees = -sweepDegrees;
    }
    if (sweepDegrees >= 360) {
        // A full turn has no edges. The hugely negative value lets the circle win the max in
        // ShapeField's pie segment.
        return -1e9;
    }
    const double angle = std::atan2(-p.y, p.x) * 180.0 / std::numbers::pi;
    // Measuring the angle from the start handles wedges that cross 0 degrees: with start 350 and
    // sweep 20, an angle of 5 gives -345, wrapped to 15, which is inside.
    const bool inside = PositiveDegrees(angle - startDegrees) <= sweepDegrees;
    const double edge =
        std::min(DistanceToHalfLine(p, startDegrees), DistanceToHalfLine(p, startDegrees + sweepDegrees));
    return inside ? -edge : edge;
}

double DistanceToSegment(Point p, Point a, Point b) {
    const Point ab{b.x - a.x, b.y - a.y};
    const double lengthSquared = ab.x * ab.x + ab.y * ab.y;
    // Two equal corners make a segment of no length; t = 0 then measures to the point a instead of
    // dividing by zero.
    const double t = lengthSquared == 0
                         ? 0
                         : std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared, 0.0, 1.0);
    return Length({p.x - a.x - ab.x * t, p.y - a.y - ab.y * t});
}

double PolygonDistance(Point p, const std::vector<Point>& corners) {
    double nearest = 1e9;
    bool inside = false;
    // j starts at the last corner, so the closing edge from last to first is included.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Point a = corners[j];
        const Point b = corners[i];
        nearest = std::min(nearest, DistanceToSegment(p, a, b));
        // Even-odd test with a ray to the right: each edge crossed flips `inside`. The first half
        // also rejects horizontal edges, so b.y - a.y is never zero in the division, and a corner
        // exactly at p's height is not counted for both of its edges.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside ? -nearest : nearest;
}

// The shape's distance field with the picture's centre as origin.
DistanceField ShapeField(const SpriteRecipe& recipe, int width, int height) {
    const Point half{width / 2.0, height / 2.0};
    const double radius = std::min(half.x, half.y);
    switch (recipe.shape) {
        case ShapeKind::Rectangle:
            return [half](Point p) { return BoxDistance(p, half, 0); };
        case ShapeKind::RoundedRectangle: {
            // The corner radius is a fraction of the smaller side: 0.25 in a 100 × 60 picture is
            // 0.25 * 2 * 30 = 15 pixels. The upper limit of half that side gives fully round ends.
            const double corner = std::clamp(recipe.cornerRadius * 2.0 * radius, 0.0, radius);
            return [half, corner](Point p) { return BoxDistance(p, half, corner); };
        }
        case ShapeKind::Circle:
            return [radius](Point p) { return Length(p) - radius; };
        case ShapeKind::Ellipse:
            return [half](Point p) { return EllipseDistance(p, half); };
        case ShapeKind::Ring: {
            const double inner = std::clamp<double>(recipe.innerRadius, 0, 1) * radius;
            return [radius, inner](Point p) { return std::max(Length(p) - radius, inner - Length(p)); };
        }
        case ShapeKind::PieSegment: {
            const double start = recipe.startDegrees;
            const double sweep = recipe.sweepDegrees;
            return [radius, start, sweep](Point p) {
                return std::max(Length(p) - radius, WedgeDistance(p, start, sweep));
            };
        }
        case ShapeKind::Polygon: {
            if (recipe.points.size() < 3) {
                // Fewer than three corners enclose nothing, so each point is far outside and the
                // picture stays clear.
                return [](Point) { return 1e9; };
            }
            std::vector<Point> corners;
            for (const Vec2& point : recipe.points) {
                corners.push_back({point.x * width - half.x, (1.0 - point.y) * height - half.y});
            }
            return [corners = std::move(corners)](Point p) { return PolygonDistance(p, corners); };
        }
    }
    return [](Point) { return 1e9; };
}

double Coverage(double distance) {
    // A pixel centre on the edge is half covered, and the ramp spans half a pixel to either side:
    // distance -0.5 gives 1, 0.2 gives 0.3 and 0.5 gives 0.
    return std::clamp(0.5 - distance, 0.0, 1.0);
}

std::uint8_t ToByte(double value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

// The fill where the pixel is inside the outline's inner edge, the outline in the band outside it.
void WritePixel(std::uint8_t* pixel, double coverage, double fillCoverage, Color fill, Color outline) {
    const double fillWeight = fillCoverage * fill.a;
    const double outlineWeight = (coverage - fillCoverage) * outline.a;
    const double alpha = fillWeight + outlineWeight;
    // Besides clearing the pixel, this keeps the divisions below from dividing by zero.
    if (alpha <= 0) {
        std::fill(pixel, pixel + 4, std::uint8_t{0});
        return;
    }
    // Dividing by the total alpha keeps the colour straight: an opaque red fill at coverage 0.5 is
    // stored as 255, 0, 0 with alpha 128, not as a darkened red.
    pixel[0] = ToByte((fill.r * fillWeight + outline.r * outlineWeight) / alpha);
    pixel[1] = ToByte((fill.g * fillWeight + outline.g * outlineWeight) / alpha);
    pixel[2] = ToByte((fill.b * fillWeight + outline.b * outlineWeight) / alpha);
    pixel[3] = ToByte(alpha);
}

bool HasOutline(const SpriteRecipe& recipe) {
    return recipe.outline.a > 0 && recipe.outlineWidth > 0;
}

// Whether the shape's field grows no faster than the distance from a point, so that one sample at a tile's
// centre bounds every pixel of the tile. The ellipse's approximation is steep in places.
bool FieldIsExactDistance(ShapeKind shape) {
    return shape != ShapeKind::Ellipse;
}

// Pixels [left, right) × [top, bottom) of the picture.
struct Tile {
    int left;
    int top;
    int right;
    int bottom;
};

// Holds references to the recipe and the image, so both must outlive it, and the image must
// already have its final size and be cleared to zero.
class ShapePainter {
  public:
    ShapePainter(const SpriteRecipe& recipe, ImagePixels& image)
        : recipe_(recipe),
          image_(image),
          distance_(ShapeField(recipe, image.width, image.height)),
          outlineWidth_(HasOutline(recipe) ? recipe.outlineWidth * std::min(image.width, image.height) : 0.0),
          half_{image.width / 2.0, image.height / 2.0} {
        WritePixel(inside_.data(), 1, 1, recipe.fill, recipe.outline);
    }

    // Most of a large shape lies wholly inside or wholly outside its edge: such a tile is filled (or left
    // clear) from one distance at its centre, and only tiles the edge crosses are sampled pixel by pixel.
    void PaintTile(const Tile& tile) {
        const Point centre{(tile.left + tile.right) / 2.0 - half_.x,
                           (tile.top + tile.bottom) / 2.0 - half_.y};
        // How far the tile's farthest pixel centre is from its centre, with room for rounding.
        const double reach =
            Length({(tile.right - tile.left - 1) / 2.0, (tile.bottom - tile.top - 1) / 2.0}) + 1e-6;
        const double d = distance_(centre);
        // For a full 8 × 8 tile the reach is about 4.95, so a centre distance of 5.5 puts even the
        // nearest pixel at 0.55, where coverage is 0.
        if (d - reach >= 0.5) {
            return;  // clear already
        }
        // The outline's width is added because its band must also stay out of the tile: at
        // distance -10 the tile is filled with a 3-pixel outline (-2.05) but sampled with a
        // 5-pixel one (-0.05).
        if (d + reach + outlineWidth_ <= -0.5) {
            Fill(tile);
            return;
        }
        PaintPixels(tile);
    }

    void PaintPixels(const Tile& tile) {
        for (int y = tile.top; y < tile.bottom; ++y) {
            for (int x = tile.left; x < tile.right; ++x) {
                const double d = distance_({x + 0.5 - half_.x, y + 0.5 - half_.y});
                const double coverage = Coverage(d);
                // Adding the width moves the edge inward for the fill. With a 3-pixel outline,
                // distance -1 gives fill coverage 0 (all outline), -3 gives a half-and-half mix
                // and -4 gives pure fill.
                const double fillCoverage = outlineWidth_ > 0 ? Coverage(d + outlineWidth_) : coverage;
                WritePixel(PixelAt(x, y), coverage, fillCoverage, recipe_.fill, recipe_.outline);
            }
        }
    }

  private:
    std::uint8_t* PixelAt(int x, int y) {
        // The cast comes first so that the offset is computed in size_t and cannot overflow int.
        // Rows are packed without padding.
        return image_.rgba.data() + (static_cast<std::size_t>(y) * image_.width + x) * 4;
    }

    void Fill(const Tile& tile) {
        for (int y = tile.top; y < tile.bottom; ++y) {
            std::uint8_t* pixel = PixelAt(tile.left, y);
            for (int x = tile.left; x < tile.right; ++x, pixel += 4) {
                std::copy(inside_.begin(), inside_.end(), pixel);
            }
        }
    }

    const SpriteRecipe& recipe_;
    ImagePixels& image_;
    DistanceField distance_;
    double outlineWidth_;
    Point half_;
    std::array<std::uint8_t, 4> inside_{};
};

}  // namespace

ImagePixels RasterizeShape(const SpriteRecipe& recipe, int width, int height) {
    ImagePixels image;
    // At least one pixel a side keeps the half sizes above zero, which EllipseDistance divides by.
    image.width = std::max(width, 1);
    image.height = std::max(height, 1);
    image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
    ShapePainter painter(recipe, image);
    if (!FieldIsExactDistance(recipe.shape)) {
        painter.PaintPixels({0, 0, image.width, image.height});
        return image;
    }
    constexpr int kTileSide = 8;
    for (int top = 0; top < image.height; top += kTileSide) {
        for (int left = 0; left < image.width; left += kTileSide) {
            // Tiles at the right and bottom are cut to the picture: a width of 20 gives columns
            // starting at 0, 8 and 16, the last one 4 pixels wide.
            painter.PaintTile({left, top, std::min(left + kTileSide, image.width),
                               std::min(top + kTileSide, image.height)});
        }
    }
    return image;
}

std::optional<std::array<std::uint8_t, 4>> UniformColour(const SpriteRecipe& recipe) {
    if (recipe.kind != SpriteRecipe::Kind::Shape || recipe.shape != ShapeKind::Rectangle ||
        HasOutline(recipe)) {
        return std::nullopt;
    }
    std::array<std::uint8_t, 4> colour{};
    WritePixel(colour.data(), 1, 1, recipe.fill, recipe.outline);
    return colour;
}

}  // namespace engine
