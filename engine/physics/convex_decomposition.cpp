/*
 * Turns a point outline into convex counter-clockwise pieces small enough for Box2D. Points pass
 * through in a fixed order: non-finite values are refused, duplicates and then straight corners
 * are dropped, and the winding is made counter-clockwise. The tests after that read a positive
 * cross product as a left turn, so they depend on that winding. A ring that turns left at every
 * corner is cut into fans; others go to ear clipping, whose failure becomes the error text.
 */
#include "engine/physics/convex_decomposition.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/physics/box2d_support.h"

namespace engine {

namespace {

constexpr std::size_t kMaxPieceVertices = 8;  // b2_maxPolygonVertices
// Points closer than this are one point; a corner whose sine is below the tolerance is a straight line.
constexpr float kWeldDistance = box2d::kMinFeatureSize;
constexpr float kCollinearSine = 1e-4f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Shoelace sum: positive for counter-clockwise rings, negative for clockwise ones.
float TwiceSignedArea(const std::vector<Vec2>& ring) {
    float area = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        area += Cross(ring[i], ring[(i + 1) % ring.size()]);
    }
    return area;
}

// The turn at b on the way a → b → c: positive to the left, scaled to the sine of the angle.
float TurnSine(Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 in = b - a;
    const Vec2 out = c - b;
    return Cross(in, out) / (in.Length() * out.Length());
}

std::vector<Vec2> WithoutDuplicates(const std::vector<Vec2>& outline) {
    std::vector<Vec2> ring;
    for (Vec2 point : outline) {
        // Compares with the last point kept, not the last one read: of points at 0, 4 and 8 mm,
        // only 4 is dropped.
        if (ring.empty() || Distance(ring.back(), point) > kWeldDistance) {
            ring.push_back(point);
        }
    }
    // An outline that repeats its first point at the end loses the repeat here.
    while (ring.size() > 1 && Distance(ring.back(), ring.front()) <= kWeldDistance) {
        ring.pop_back();
    }
    return ring;
}

std::vector<Vec2> WithoutStraightCorners(std::vector<Vec2> ring) {
    bool removed = true;
    while (removed && ring.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Vec2 previous = ring[(i + ring.size() - 1) % ring.size()];
            const Vec2 next = ring[(i + 1) % ring.size()];
            if (std::abs(TurnSine(previous, ring[i], next)) < kCollinearSine) {
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                // Removing a point changes its neighbours' angles, so the scan starts over. Each
                // round drops one point, so the loop ends.
                break;
            }
        }
    }
    return ring;
}

bool IsConvex(const std::vector<Vec2>& counterClockwise) {
    const std::size_t n = counterClockwise.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (Cross(counterClockwise[(i + 1) % n] - counterClockwise[i],
                  counterClockwise[(i + 2) % n] - counterClockwise[(i + 1) % n]) <= 0) {
            return false;
        }
    }
    return true;
}

// Every piece shares the first vertex, so consecutive pieces meet along a diagonal.
std::vector<std::vector<Vec2>> Fans(const std::vector<Vec2>& convex) {
    std::vector<std::vector<Vec2>> pieces;
    // The step is 6 because vertex 0 and the repeated end vertex take the other two places. Ten
    // vertices give pieces 0 to 7 and 0, 7, 8, 9.
    for (std::size_t first = 1; first + 1 < convex.size(); first += kMaxPieceVertices - 2) {
        const std::size_t last = std::min(first + kMaxPieceVertices - 2, convex.size() - 1);
        std::vector<Vec2> piece{convex.front()};
        piece.insert(piece.end(), convex.begin() + static_cast<std::ptrdiff_t>(first),
                     convex.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Points on an edge count as inside, so an ear's new edge cannot touch another vertex. The
    // corners must be counter-clockwise.
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

bool IsEar(const std::vector<Vec2>& ring, std::size_t i) {
    const std::size_t n = ring.size();
    const Vec2 a = ring[(i + n - 1) % n];
    const Vec2 b = ring[i];
    const Vec2 c = ring[(i + 1) % n];
    if (Cross(b - a, c - b) <= 0) {
        return false;
    }
    for (std::size_t j = 0; j < n; ++j) {
        const bool corner = j == i || j == (i + 1) % n || j == (i + n - 1) % n;
        // With another vertex inside, the cut from a to c could cross the outline.
        if (!corner && InTriangle(ring[j], a, b, c)) {
            return false;
        }
    }
    return true;
}

// Ear clipping: a simple polygon always has an ear and ends in a counter-clockwise triangle, so running
// out of ears or ending the wrong way round means the edges cross.
bool Triangulate(std::vector<Vec2> ring, std::vector<std::vector<Vec2>>& triangles) {
    while (ring.size() > 3) {
        std::size_t ear = 0;
        while (ear < ring.size() && !IsEar(ring, ear)) {
            ++ear;
        }
        if (ear == ring.size()) {
            return false;
        }
        const std::size_t n = ring.size();
        triangles.push_back({ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        // Each ear takes one vertex, so n vertices end as n - 2 triangles.
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    if (Cross(ring[1] - ring[0], ring[2] - ring[1]) <= 0) {
        return false;
    }
    triangles.push_back(ring);
    return true;
}

}  // namespace

ConvexDecomposition DecomposeIntoConvexPieces(const std::vector<Vec2>& outline) {
    ConvexDecomposition result;
    for (Vec2 point : outline) {
        // Checked first because comparisons with NaN are false, which the later tests would not
        // report.
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
            result.error = fmt::format("point ({}, {}) is not a finite position", point.x, point.y);
            return result;
        }
    }
    // Duplicates go first since TurnSine divides by edge lengths, which are zero between repeated
    // points.
    std::vector<Vec2> ring = WithoutStraightCorners(WithoutDuplicates(outline));
    if (ring.size() < 3) {
        result.error = fmt::format("{} points enclose no area", outline.size());
        return result;
    }
    if (TwiceSignedArea(ring) < 0) {
        std::reverse(ring.begin(), ring.end());
    }
    if (IsConvex(ring)) {
        result.pieces = Fans(ring);
    } else if (!Triangulate(ring, result.pieces)) {
        // Triangles cut before the failure are already in the list.
        result.pieces.clear();
        result.error = fmt::format("the outline of {} points crosses itself", outline.size());
    }
    return result;
}

}  // namespace engine
