#include "engine/physics/physics_world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_support.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_query.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/setting_check.h"

namespace engine {

namespace {

constexpr Vec2 kDefaultGravity{0, -9.81f};

bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), box2d_(std::make_unique<b2World>(box2d::ToB2(kDefaultGravity))) {
    stepHook_ = world_.AddFixedStepHook([this](double seconds) { Step(seconds); });
}

PhysicsWorld::~PhysicsWorld() {
    world_.RemoveHook(stepHook_);
}

Vec2 PhysicsWorld::Gravity() const {
    return box2d::FromB2(box2d_->GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 metresPerSecondSquared) {
    if (AcceptSetting("PhysicsWorld", "gravity", metresPerSecondSquared,
                      -std::numeric_limits<float>::infinity(), Gravity())) {
        box2d_->SetGravity(box2d::ToB2(metresPerSecondSquared));
    }
}

RaycastHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
    const Vec2 unit = direction.Normalized();
    if (!IsFinite(origin) || !IsFinite(unit) || unit == Vec2{} || std::isnan(distance) || distance < 0) {
        log::Warning("Raycast from ({}, {}) towards ({}, {}) over {} m is not a ray: nothing is hit",
                     origin.x, origin.y, direction.x, direction.y, distance);
        return {};
    }
    SyncFromTransforms();
    const ColliderQuery query(*box2d_, layerMask);
    // Box2D's ray cast does not see a shape that contains the ray's start, so look for one first.
    if (const auto inside = query.Containing(origin); !inside.empty()) {
        return {inside.front(), origin, -unit, 0, 0};
    }
    const float length = std::min(distance, query.Reach(origin));
    if (length <= 0) {
        return {};
    }
    RaycastHit hit = query.FirstAlong(origin, origin + unit * length);
    hit.distance = hit.fraction * length;
    hit.fraction = std::isinf(distance) ? 0 : hit.distance / distance;
    return hit;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, std::uint32_t layerMask) {
    if (!IsFinite(point)) {
        log::Warning("OverlapPoint at ({}, {}) is not a position: nothing overlaps", point.x, point.y);
        return nullptr;
    }
    SyncFromTransforms();
    const auto inside = ColliderQuery(*box2d_, layerMask).Containing(point);
    return inside.empty() ? nullptr : inside.front();
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 centre, float radius, std::uint32_t layerMask) {
    const auto found = OverlapCircleAll(centre, radius, layerMask);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 centre, float radius, std::uint32_t layerMask) {
    if (!IsFinite(centre) || !std::isfinite(radius) || radius < 0) {
        log::Warning("OverlapCircle at ({}, {}) with radius {} is not a circle: nothing overlaps", centre.x,
                     centre.y, radius);
        return {};
    }
    SyncFromTransforms();
    return ColliderQuery(*box2d_, layerMask).WithinCircle(centre, radius);
}

void PhysicsWorld::Register(Rigidbody2D& rigidbody) {
    rigidbodies_.push_back(&rigidbody);
}

void PhysicsWorld::Unregister(Rigidbody2D& rigidbody) {
    std::erase(rigidbodies_, &rigidbody);
}

void PhysicsWorld::Register(Collider2D& collider) {
    colliders_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider2D& collider) {
    std::erase(colliders_, &collider);
}

bool PhysicsWorld::AnyBodyAwake() const {
    // Static bodies never count as awake in Box2D.
    for (const b2Body* body = box2d_->GetBodyList(); body; body = body->GetNext()) {
        if (body->IsAwake()) {
            return true;
        }
    }
    return false;
}

void PhysicsWorld::Step(double seconds) {
    SyncFromTransforms();
    // A step of a world whose bodies all sleep moves nothing, and Box2D times every step it takes. Moving a
    // body's transform, a force, a torque or a velocity wakes the body first, so stepping resumes in the
    // very step that follows.
    if (!AnyBodyAwake()) {
        FindNewContacts();
        return;
    }
    // Box2D locks its world during the step; no game code runs inside it (there are no contact callbacks),
    // so components never make or destroy bodies while it is locked.
    box2d_->Step(static_cast<float>(seconds), kVelocityIterations, kPositionIterations);
    ++stepCount_;
    SyncToTransforms();
}

// Box2D buffers every collider made or moved until a step looks for its new contacts, and each collider
// removed scans that whole buffer. Without steps while everything sleeps, the buffer would grow with play
// (to 114,572 entries over a campaign of levels); looking for the contacts now, as the step would at its
// start, empties it and moves nothing. The world owns its contact manager, which it hands out only as const.
void PhysicsWorld::FindNewContacts() {
    const_cast<b2ContactManager&>(box2d_->GetContactManager()).FindNewContacts();
}

void PhysicsWorld::SyncFromTransforms() {
    for (Rigidbody2D* rigidbody : rigidbodies_) {
        rigidbody->SyncFromTransform();
    }
    for (Collider2D* collider : colliders_) {
        collider->SyncFromTransform();
    }
}

void PhysicsWorld::SyncToTransforms() {
    for (Rigidbody2D* rigidbody : rigidbodies_) {
        rigidbody->SyncToTransform();
    }
}

}  // namespace engine
