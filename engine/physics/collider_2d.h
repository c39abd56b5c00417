#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/physics/body_pose.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// Base of the 2D colliders. A collider on an object that has a Rigidbody2D adds its shapes to that body;
// without one it is a static body of its own that follows its object's transform (moving the transform
// teleports it). Sizes and offsets are metres in the object's local space and follow the object's lossy
// scale. While it is enabled on an active object, queries see it on its object's layer (0..31) and tag.
class Collider2D : public Component {
  public:
    // A trigger (a Box2D sensor) is seen by queries but never pushes bodies.
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // kg/m², at least 0. Density spreads the body's mass over its colliders: it places the centre of mass
    // and sets the rotational inertia; the total is the Rigidbody2D's mass.
    float Density() const { return density_; }
    void SetDensity(float density);
    // At least 0; Box2D combines two touching colliders' frictions by their geometric mean.
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    // Where the shape's centre sits in the object's local space.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    // The body this collider is part of, or nullptr for a static collider of its own (or a disabled one).
    Rigidbody2D* AttachedRigidbody() const { return rigidbody_; }

  protected:
    Collider2D() = default;

    // Appends the collider's convex pieces, in the object's local frame scaled by `scale` (offset included).
    // A piece too small for Box2D to hold (below 5 mm) is left out.
    virtual void AppendShapes(Vec2 scale, std::vector<std::unique_ptr<b2Shape>>& shapes) const = 0;
    // Subclasses call this after their geometry changed.
    void RebuildFixtures();

    void OnEnable() final;
    void OnDisable() final;

  private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class ColliderQuery;

    // Puts the fixtures on the object's Rigidbody2D when it has a body, else on a static body of its own.
    void Attach();
    void Detach();
    void BuildFixtures();
    // For a Rigidbody2D whose body is going away with the fixtures on it.
    void ForgetBody();
    // Before a step or a query: follows moves and scale changes that game code made.
    void SyncFromTransform();

    PhysicsWorld* physics_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;
    b2Body* host_ = nullptr;     // the body holding the fixtures: the rigid body's or ownBody_
    b2Body* ownBody_ = nullptr;  // the static body made for a collider without a Rigidbody2D
    std::vector<b2Fixture*> fixtures_;
    Vec2 builtScale_{1, 1};
    BodyPose pose_;
    std::uint64_t enableOrder_ = 0;  // breaks ties between equally good query results: later wins

    bool isTrigger_ = false;
    float density_ = 1;
    float friction_ = 0.4f;
    Vec2 offset_;
};

}  // namespace engine
