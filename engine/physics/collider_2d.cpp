/*
 * Keeps a collider's Box2D fixtures matched to its settings and transform. Enabling registers the
 * collider and puts its fixtures on the Rigidbody2D's body, or on a static body created here;
 * disabling reverses that. Setting changes, and the scale changes found by SyncFromTransform,
 * destroy the fixtures and build them again. host_ is null while the collider is detached, and
 * RebuildFixtures relies on that to let settings change before enabling.
 */
#include "engine/physics/collider_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cstdint>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_support.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/setting_check.h"

namespace engine {

void Collider2D::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    RebuildFixtures();
}

void Collider2D::SetDensity(float density) {
    if (AcceptSetting(TypeName(), "density", density, 0, density_)) {
        density_ = density;
        RebuildFixtures();
    }
}

void Collider2D::SetFriction(float friction) {
    if (AcceptSetting(TypeName(), "friction", friction, 0, friction_)) {
        friction_ = friction;
        RebuildFixtures();
    }
}

void Collider2D::SetOffset(Vec2 offset) {
    if (AcceptSetting(TypeName(), "offset", offset, -std::numeric_limits<float>::infinity(), offset_)) {
        offset_ = offset;
        RebuildFixtures();
    }
}

void Collider2D::OnEnable() {
    physics_ = &world().Module<PhysicsWorld>();
    enableOrder_ = physics_->NextEnableOrder();
    physics_->Register(*this);
    Attach();
}

void Collider2D::OnDisable() {
    Detach();
    physics_->Unregister(*this);
}

void Collider2D::Attach() {
    Rigidbody2D* rigidbody = gameObject().GetComponent<Rigidbody2D>();
    // A Rigidbody2D without a body yet does not count; the collider then gets its own static body.
    if (rigidbody && rigidbody->body_) {
        rigidbody_ = rigidbody;
        host_ = rigidbody->body_;
    } else {
        b2BodyDef definition;
        definition.type = b2_staticBody;
        definition.position = box2d::ToB2(transform().Position());
        definition.angle = transform().Rotation() * box2d::kRadiansPerDegree;
        ownBody_ = physics_->Box2D().CreateBody(&definition);
        pose_.Remember(transform());
        host_ = ownBody_;
    }
    BuildFixtures();
}

void Collider2D::Detach() {
    if (ownBody_) {
        // Destroying a body also destroys its fixtures, so they need no loop here.
        physics_->Box2D().DestroyBody(ownBody_);
    } else if (host_) {
        for (b2Fixture* fixture : fixtures_) {
            host_->DestroyFixture(fixture);
        }
        rigidbody_->RefreshMass();
    }
    ForgetBody();
}

void Collider2D::ForgetBody() {
    fixtures_.clear();
    host_ = nullptr;
    ownBody_ = nullptr;
    rigidbody_ = nullptr;
}

void Collider2D::BuildFixtures() {
    // Stored before building so that SyncFromTransform can tell when the scale has changed, even
    // if every shape was too small to build.
    builtScale_ = transform().LossyScale();
    std::vector<std::unique_ptr<b2Shape>> shapes;
    AppendShapes(builtScale_, shapes);
    for (const auto& shape : shapes) {
        b2FixtureDef definition;
        // Box2D clones the shape, so the unique_ptr may free it after this function.
        definition.shape = shape.get();
        definition.density = density_;
        definition.friction = friction_;
        definition.isSensor = isTrigger_;
        // Lets ColliderQuery get from a fixture back to its collider.
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        fixtures_.push_back(host_->CreateFixture(&definition));
    }
    if (rigidbody_) {
        // Adding a fixture with density makes Box2D recompute the mass, so the Rigidbody2D
        // refreshes it afterwards.
        rigidbody_->RefreshMass();
    }
}

void Collider2D::RebuildFixtures() {
    if (!host_) {
        return;
    }
    for (b2Fixture* fixture : fixtures_) {
        host_->DestroyFixture(fixture);
    }
    fixtures_.clear();
    BuildFixtures();
}

void Collider2D::SyncFromTransform() {
    if (ownBody_) {
        pose_.TeleportIfMoved(*ownBody_, transform());
    }
    if (host_ && transform().LossyScale() != builtScale_) {
        RebuildFixtures();
    }
}

}  // namespace engine
