#pragma once

#include "engine/core/vec2.h"

class b2Body;

namespace engine {

class Transform;

// The world pose on which an object's transform and its Box2D body last agreed. It tells the moves made by
// game code, which teleport the body, from the moves the simulation wrote back.
class BodyPose {
  public:
    void Remember(const Transform& transform);
    // Places `body` at the transform's world pose when the transform moved since they last agreed, and wakes
    // it so that it does not hang where it was put.
    void TeleportIfMoved(b2Body& body, const Transform& transform);
    // Moves the transform to the body's pose (metres; the body's angle becomes degrees of z rotation).
    void WriteBack(const b2Body& body, Transform& transform);

  private:
    Vec2 position_;
    float rotation_ = 0;
};

}  // namespace engine
