/*
 * Checks and stores a radius, then has the base class rebuild the fixtures from the one circle
 * made here.
 */
#include "engine/physics/circle_collider_2d.h"

#include <box2d/b2_circle_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/box2d_support.h"
#include "engine/physics/setting_check.h"

namespace engine {

CircleCollider2D::CircleCollider2D(float radius) {
    SetRadius(radius);
}

void CircleCollider2D::SetRadius(float radius) {
    if (AcceptSetting("CircleCollider2D", "radius", radius, 0, radius_)) {
        radius_ = radius;
        RebuildFixtures();
    }
}

void CircleCollider2D::AppendShapes(Vec2 scale, std::vector<std::unique_ptr<b2Shape>>& shapes) const {
    // Absolute values keep a mirrored circle's radius positive: radius 0.5 at scale (2, -3) gives
    // 1.5.
    const float radius = radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
    if (radius * 2 < box2d::kMinFeatureSize) {
        return;
    }
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_radius = radius;
    // The centre scales per axis, unlike the radius.
    circle->m_p.Set(Offset().x * scale.x, Offset().y * scale.y);
    shapes.push_back(std::move(circle));
}

}  // namespace engine
