#pragma once

#include "engine/core/vec2.h"

namespace engine {

class GameObject;

// Position, rotation about the z axis and scale of an object relative to its parent. World values fold in
// every ancestor. Angles in degrees, counter-clockwise; world units are metres for sprites and pixels of
// the reference resolution for interface elements.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* Parent() const;

    Vec2 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 position) { localPosition_ = position; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 scale) { localScale_ = scale; }

    Vec2 Position() const;
    void SetPosition(Vec2 worldPosition);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    // The product of the scales of this transform and its ancestors (exact for unrotated hierarchies).
    Vec2 LossyScale() const;

    Vec2 TransformPoint(Vec2 localPoint) const;
    Vec2 InverseTransformPoint(Vec2 worldPoint) const;

    void Translate(Vec2 delta) { localPosition_ = localPosition_ + delta; }
    void Rotate(float degrees) { localRotation_ += degrees; }

  private:
    GameObject& owner_;
    Vec2 localPosition_;
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
};

}  // namespace engine
