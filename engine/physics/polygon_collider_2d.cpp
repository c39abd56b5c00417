/*
 * Turns an outline of points into Box2D polygon shapes for the base collider. SetPoints stores and
 * splits the outline once, and AppendShapes then builds from the stored pieces for whatever scale
 * it is given.
 */
#include "engine/physics/polygon_collider_2d.h"

#include <box2d/b2_polygon_shape.h>

#include "engine/core/log.h"
#include "engine/physics/box2d_support.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points) {
    SetPoints(std::move(points));
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    decomposition_ = DecomposeIntoConvexPieces(points_);
    if (!decomposition_.error.empty()) {
        log::Error("PolygonCollider2D points: {}; the collider has no shape", decomposition_.error);
    }
    // Runs for a rejected outline too, so the shapes of the previous outline do not linger.
    RebuildFixtures();
}

void PolygonCollider2D::AppendShapes(Vec2 scale, std::vector<std::unique_ptr<b2Shape>>& shapes) const {
    // A scale keeps each piece convex (a mirroring one only turns its winding, which Box2D re-sorts).
    for (const auto& piece : decomposition_.pieces) {
        std::vector<b2Vec2> vertices;
        for (Vec2 point : piece) {
            // The offset is scaled along with the point: x 0.5 with offset 1 and scale 2 lands at
            // 3.
            vertices.push_back({(point.x + Offset().x) * scale.x, (point.y + Offset().y) * scale.y});
        }
        const int count = static_cast<int>(vertices.size());
        // A scale can flatten or shrink a piece until Box2D cannot hold it; only that piece is
        // dropped, the others still build.
        if (!box2d::IsBuildableConvexPolygon(vertices.data(), count)) {
            continue;
        }
        auto polygon = std::make_unique<b2PolygonShape>();
        polygon->Set(vertices.data(), count);
        shapes.push_back(std::move(polygon));
    }
}

}  // namespace engine
