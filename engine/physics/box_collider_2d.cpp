/*
 * Checks and stores a box size, then has the base class rebuild the fixtures from the one polygon
 * made here.
 */
#include "engine/physics/box_collider_2d.h"

#include <box2d/b2_polygon_shape.h>

#include <cmath>

#include "engine/physics/box2d_support.h"
#include "engine/physics/setting_check.h"

namespace engine {

BoxCollider2D::BoxCollider2D(Vec2 size) {
    SetSize(size);
}

void BoxCollider2D::SetSize(Vec2 size) {
    if (AcceptSetting("BoxCollider2D", "size", size, 0, size_)) {
        size_ = size;
        RebuildFixtures();
    }
}

void BoxCollider2D::AppendShapes(Vec2 scale, std::vector<std::unique_ptr<b2Shape>>& shapes) const {
    // A mirroring scale is negative, and SetAsBox needs positive half extents: width 2 at scale -3
    // gives 3.
    const float halfWidth = std::abs(size_.x * scale.x) / 2;
    const float halfHeight = std::abs(size_.y * scale.y) / 2;
    if (halfWidth * 2 < box2d::kMinFeatureSize || halfHeight * 2 < box2d::kMinFeatureSize) {
        return;
    }
    auto box = std::make_unique<b2PolygonShape>();
    // The offset keeps its sign, so mirroring moves the box to the other side.
    box->SetAsBox(halfWidth, halfHeight, {Offset().x * scale.x, Offset().y * scale.y}, 0);
    shapes.push_back(std::move(box));
}

}  // namespace engine
