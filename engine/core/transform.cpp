/*
 * Converts between local and world space by recursing up the chain of parents that the owning game
 * objects define. Only local values are stored, so an ancestor's change shows in the next query,
 * and each query costs time proportional to depth.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {

Transform* Transform::Parent() const {
    GameObject* parent = owner_.Parent();
    return parent ? &parent->transform() : nullptr;
}

// Scales, then rotates, then translates: with scale 2, rotation 90 and position (5, 0), the point
// (1, 0) becomes (5, 2) in the parent's space.
Vec2 Transform::TransformPoint(Vec2 localPoint) const {
    const Vec2 scaled{localPoint.x * localScale_.x, localPoint.y * localScale_.y};
    const Vec2 inParent = localPosition_ + engine::Rotate(scaled, localRotation_);
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vec2 Transform::InverseTransformPoint(Vec2 worldPoint) const {
    const Transform* parent = Parent();
    // Ancestors are undone first, outermost to innermost, before this transform's own steps are
    // reversed.
    const Vec2 inParent = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    const Vec2 unrotated = engine::Rotate(inParent - localPosition_, -localRotation_);
    // An axis scaled to 0 cannot be inverted, so its coordinate becomes 0 instead of infinity or
    // NaN.
    return {localScale_.x != 0 ? unrotated.x / localScale_.x : 0,
            localScale_.y != 0 ? unrotated.y / localScale_.y : 0};
}

Vec2 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec2 worldPosition) {
    const Transform* parent = Parent();
    localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
}

float Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* parent = Parent();
    localRotation_ = parent ? worldDegrees - parent->Rotation() : worldDegrees;
}

Vec2 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (!parent) {
        return localScale_;
    }
    const Vec2 outer = parent->LossyScale();
    return {outer.x * localScale_.x, outer.y * localScale_.y};
}

}  // namespace engine
