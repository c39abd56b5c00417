#pragma once

#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/physics/body_pose.h"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D {
    Dynamic,    // moved by gravity, forces and collisions
    Kinematic,  // moved only by its velocity; pushes dynamic bodies, is never pushed
    Static,     // never moves by itself
};

// A Box2D body for its object: the colliders on the same object give it its shape. The simulation writes
// the body's position and rotation to the transform after each fixed step; moving the transform from game
// code teleports the body. The body exists while the component is enabled on an active object; it starts
// at rest each time unless a velocity was set before. One per object.
//
// Units: metres, seconds, kilograms; angles in degrees, counter-clockwise positive. Box2D caps motion per
// fixed step of 0.02 s at 2 m and a quarter turn, that is 100 m/s and 4500 degrees per second.
class Rigidbody2D : public Component {
  public:
    explicit Rigidbody2D(RigidbodyType2D type = RigidbodyType2D::Dynamic);

    RigidbodyType2D BodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    // Kilograms, above 0. Spread over the colliders by their densities; a body without colliders turns as
    // a disc of radius 0.5 m.
    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    // Multiplies the world's gravity for this body; 0 makes it float.
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Box2D linear damping, per second, at least 0.
    float LinearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    // Box2D angular damping, per second, at least 0: a spinning body slows to rest by itself.
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // A body with frozen rotation never turns, whatever torque or collision it gets.
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool frozen);
    // On by default. A body that is allowed to sleep stops once it has moved less than 0.01 m/s and turned
    // less than 2 degrees per second for half a second: its velocities then become exactly 0.
    bool SleepingAllowed() const { return sleepingAllowed_; }
    void SetSleepingAllowed(bool allowed);

    // Metres per second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 metresPerSecond);
    // Degrees per second, counter-clockwise positive.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Newtons at the centre of mass, for the next fixed step only. Wakes the body; no effect on a
    // kinematic or static body, or while the body does not exist.
    void AddForce(Vec2 newtons);
    // Newton-metres, counter-clockwise positive, for the next fixed step only; same rules as AddForce.
    void AddTorque(float newtonMetres);

    // Whether the body exists and is asleep; a static body always sleeps.
    bool IsSleeping() const;
    void WakeUp();

  protected:
    void OnEnable() final;
    void OnDisable() final;

  private:
    friend class Collider2D;
    friend class PhysicsWorld;

    void RefreshMass();
    // Before a step or a query: a transform moved by game code teleports the body.
    void SyncFromTransform();
    // After a step: the transform takes the simulated pose.
    void SyncToTransform();

    PhysicsWorld* physics_ = nullptr;
    b2Body* body_ = nullptr;
    BodyPose pose_;

    RigidbodyType2D type_;
    float mass_ = 1;
    float gravityScale_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool sleepingAllowed_ = true;
    // Velocities set while the body does not exist, given to it when it is made.
    Vec2 velocity_;
    float angularVelocity_ = 0;  // degrees per second
};

}  // namespace engine
