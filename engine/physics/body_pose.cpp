#include "engine/physics/body_pose.h"

#include <box2d/b2_body.h>

#include "engine/core/transform.h"
#include "engine/physics/box2d_support.h"

namespace engine {

void BodyPose::Remember(const Transform& transform) {
    // What the transform reads back, not what was written: a parent's transform may round it, and a
    // rounding difference must not count as a move.
    position_ = transform.Position();
    rotation_ = transform.Rotation();
}

void BodyPose::TeleportIfMoved(b2Body& body, const Transform& transform) {
    const Vec2 position = transform.Position();
    const float rotation = transform.Rotation();
    if (position == position_ && rotation == rotation_) {
        return;
    }
    body.SetTransform(box2d::ToB2(position), rotation * box2d::kRadiansPerDegree);
    body.SetAwake(true);
    position_ = position;
    rotation_ = rotation;
}

void BodyPose::WriteBack(const b2Body& body, Transform& transform) {
    transform.SetPosition(box2d::FromB2(body.GetPosition()));
    transform.SetRotation(body.GetAngle() * box2d::kDegreesPerRadian);
    Remember(transform);
}

}  // namespace engine
