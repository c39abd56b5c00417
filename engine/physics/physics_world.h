#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/vec2.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"

class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;
class World;

// The 2D physics of a world: `world.Module<PhysicsWorld>()`. Box2D steps once per fixed step of the world
// (0.02 s of scaled time, so nothing moves while the time scale is 0), after FixedUpdate, unless every body
// is asleep: then nothing would move, and the step is left out (only the contacts of colliders made or
// moved meanwhile are looked for, which keeps Box2D's buffer of them from growing). Before each step the
// transforms that game code moved teleport their bodies; after it the moving bodies write their position and
// z rotation (degrees) back to their transforms. World units are metres. The same inputs give the same steps,
// bit for bit.
//
// Queries see every enabled collider on an active object, triggers included, where its transform is now
// (no step needed after a move). A layer mask selects object layers (bit n for layer n).
class PhysicsWorld {
  public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Metres per second squared; (0, -9.81) by default.
    Vec2 Gravity() const;
    void SetGravity(Vec2 metresPerSecondSquared);

    // The first collider along the ray from `origin` in `direction` (any length but zero) up to `distance`
    // metres. A ray that starts inside a collider hits that collider first, at the origin.
    RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                       std::uint32_t layerMask = kAllLayers);
    // A collider that contains `point` (the most recently enabled one when several do), or nullptr.
    Collider2D* OverlapPoint(Vec2 point, std::uint32_t layerMask = kAllLayers);
    // The collider nearest to `centre` among those that reach within `radius` metres of it (touching
    // counts), or nullptr.
    Collider2D* OverlapCircle(Vec2 centre, float radius, std::uint32_t layerMask = kAllLayers);
    // Every such collider, nearest first.
    std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius,
                                              std::uint32_t layerMask = kAllLayers);

    // Box2D steps taken so far (fixed steps while every body slept are not taken).
    std::int64_t StepCount() const { return stepCount_; }
    // The underlying Box2D world, for what this interface does not cover. Bodies made here directly are not
    // synced with any transform.
    b2World& Box2D() { return *box2d_; }

  private:
    friend class Collider2D;
    friend class Rigidbody2D;

    void Register(Rigidbody2D& rigidbody);
    void Unregister(Rigidbody2D& rigidbody);
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    std::uint64_t NextEnableOrder() { return ++lastEnableOrder_; }

    void Step(double seconds);
    bool AnyBodyAwake() const;
    void FindNewContacts();
    void SyncFromTransforms();
    void SyncToTransforms();

    World& world_;
    std::unique_ptr<b2World> box2d_;
    SubscriptionId stepHook_ = 0;
    // In the order they were enabled, so that syncing runs in the same order every time.
    std::vector<Rigidbody2D*> rigidbodies_;
    std::vector<Collider2D*> colliders_;
    std::uint64_t lastEnableOrder_ = 0;
    std::int64_t stepCount_ = 0;
};

}  // namespace engine
