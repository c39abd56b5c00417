/*
 * Decides whether a vertex list can become a Box2D polygon, checking the count first, then the
 * spacing of every vertex pair, then the enclosed area.
 */
#include "engine/physics/box2d_support.h"

#include <box2d/b2_settings.h>

#include <cmath>

namespace engine::box2d {

bool IsBuildableConvexPolygon(const b2Vec2* vertices, int count) {
    if (count < 3 || count > b2_maxPolygonVertices) {
        return false;
    }
    float twiceArea = 0;
    for (int i = 0; i < count; ++i) {
        const b2Vec2& a = vertices[i];
        const b2Vec2& b = vertices[(i + 1) % count];
        twiceArea += b2Cross(a, b);
        for (int j = i + 1; j < count; ++j) {
            if (b2DistanceSquared(a, vertices[j]) <= kMinFeatureSize * kMinFeatureSize) {
                return false;
            }
        }
    }
    // The sign of the sum follows the winding, so either winding passes.
    return std::abs(twiceArea) * 0.5f > kMinFeatureSize * kMinFeatureSize;
}

}  // namespace engine::box2d
