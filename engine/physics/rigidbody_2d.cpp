/*
 * Keeps a body's settings in plain fields and mirrors them onto a Box2D body that exists only
 * between OnEnable and OnDisable. Setters validate, store the value and pass it on if there is a
 * body; OnEnable builds the body from the stored values, so settings made earlier are not lost.
 * Velocity differs: it lives in the body while there is one and in the fields otherwise.
 * PhysicsWorld drives the two sync methods around its steps, and whatever disturbs Box2D's mass
 * data must be followed by RefreshMass.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_support.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/setting_check.h"

namespace engine {

namespace {

// As a minimum this excludes nothing, since AcceptSetting already refuses infinities and NaN by
// itself.
constexpr float kAnyFinite = -std::numeric_limits<float>::infinity();
// Keeps the mass above zero, because Box2D replaces a mass of 0 or less with 1 kg.
constexpr float kMinMass = 1e-4f;
// Rotational inertia per kilogram of a body without colliders: a disc of radius 0.5 m (m r² / 2).
constexpr float kBareInertiaPerKilogram = 0.125f;

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Mass that the shapes and densities alone give. It is 0 without fixtures or when all densities
// are 0, which is how RefreshMass picks its branch.
float FixtureMass(b2Body& body) {
    float total = 0;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData data;
        fixture->GetMassData(&data);
        total += data.mass;
    }
    return total;
}

}  // namespace

Rigidbody2D::Rigidbody2D(RigidbodyType2D type) : type_(type) {}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    if (body_) {
        // Box2D recomputes the mass from densities when the type changes, so the chosen mass has
        // to be put back afterwards. A mass set while the body was kinematic or static also takes
        // effect here once it turns dynamic.
        body_->SetType(ToB2(type));
        RefreshMass();
    }
}

void Rigidbody2D::SetMass(float kilograms) {
    if (AcceptSetting("Rigidbody2D", "mass", kilograms, kMinMass, mass_)) {
        mass_ = kilograms;
        RefreshMass();
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (AcceptSetting("Rigidbody2D", "gravity scale", scale, kAnyFinite, gravityScale_)) {
        gravityScale_ = scale;
        if (body_) {
            body_->SetGravityScale(scale);
        }
    }
}

void Rigidbody2D::SetLinearDrag(float drag) {
    if (AcceptSetting("Rigidbody2D", "linear drag", drag, 0, linearDrag_)) {
        linearDrag_ = drag;
        if (body_) {
            body_->SetLinearDamping(drag);
        }
    }
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (AcceptSetting("Rigidbody2D", "angular drag", drag, 0, angularDrag_)) {
        angularDrag_ = drag;
        if (body_) {
            body_->SetAngularDamping(drag);
        }
    }
}

void Rigidbody2D::SetFreezeRotation(bool frozen) {
    freezeRotation_ = frozen;
    if (body_) {
        // Changing this flag makes Box2D stop the spin and recompute the mass from densities,
        // hence the refresh.
        body_->SetFixedRotation(frozen);
        RefreshMass();
    }
}

void Rigidbody2D::SetSleepingAllowed(bool allowed) {
    sleepingAllowed_ = allowed;
    if (body_) {
        // Forbidding sleep also wakes a body that is asleep.
        body_->SetSleepingAllowed(allowed);
    }
}

Vec2 Rigidbody2D::Velocity() const {
    return body_ ? box2d::FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 metresPerSecond) {
    if (!AcceptSetting("Rigidbody2D", "velocity", metresPerSecond, kAnyFinite, Velocity())) {
        return;
    }
    if (body_) {
        body_->SetLinearVelocity(box2d::ToB2(metresPerSecond));
    } else {
        // Held until OnEnable hands it to the new body.
        velocity_ = metresPerSecond;
    }
}

float Rigidbody2D::AngularVelocity() const {
    // Box2D works in radians: 90 degrees per second here is about 1.571 in the body.
    return body_ ? body_->GetAngularVelocity() * box2d::kDegreesPerRadian : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!AcceptSetting("Rigidbody2D", "angular velocity", degreesPerSecond, kAnyFinite, AngularVelocity())) {
        return;
    }
    if (body_) {
        body_->SetAngularVelocity(degreesPerSecond * box2d::kRadiansPerDegree);
    } else {
        angularVelocity_ = degreesPerSecond;
    }
}

void Rigidbody2D::AddForce(Vec2 newtons) {
    // Without a body the force is dropped, not saved for later, and its value is not even checked.
    if (body_ && AcceptSetting("Rigidbody2D", "force", newtons, kAnyFinite, Vec2{})) {
        body_->ApplyForceToCenter(box2d::ToB2(newtons), true);
    }
}

void Rigidbody2D::AddTorque(float newtonMetres) {
    if (body_ && AcceptSetting("Rigidbody2D", "torque", newtonMetres, kAnyFinite, 0)) {
        body_->ApplyTorque(newtonMetres, true);
    }
}

bool Rigidbody2D::IsSleeping() const {
    return body_ && !body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_) {
        body_->SetAwake(true);
    }
}

void Rigidbody2D::OnEnable() {
    physics_ = &world().Module<PhysicsWorld>();
    b2BodyDef definition;
    definition.type = ToB2(type_);
    definition.position = box2d::ToB2(transform().Position());
    definition.angle = transform().Rotation() * box2d::kRadiansPerDegree;
    definition.linearVelocity = box2d::ToB2(velocity_);
    definition.angularVelocity = angularVelocity_ * box2d::kRadiansPerDegree;
    definition.linearDamping = linearDrag_;
    definition.angularDamping = angularDrag_;
    definition.allowSleep = sleepingAllowed_;
    definition.fixedRotation = freezeRotation_;
    definition.gravityScale = gravityScale_;
    body_ = physics_->Box2D().CreateBody(&definition);
    // The body was just created at this same pose, so the record starts in agreement with the
    // transform.
    pose_.Remember(transform());
    // The stored velocities are used up here. Without the reset, disabling and enabling again
    // would launch the body a second time with the old values.
    velocity_ = {};
    angularVelocity_ = 0;
    physics_->Register(*this);
    // Colliders enabled before this body made static bodies of their own; they move onto this one.
    for (Collider2D* collider : gameObject().GetComponents<Collider2D>()) {
        if (collider->IsActiveAndEnabled()) {
            collider->Detach();
            collider->Attach();
        }
    }
    // Must come after the colliders have moved over, since their fixtures decide how mass and
    // inertia are worked out.
    RefreshMass();
}

// Takes the body down in a strict order: colliders let go, the body is destroyed, then the pointer
// is cleared. The velocity it had is not saved, so the next enable starts at rest.
void Rigidbody2D::OnDisable() {
    std::vector<Collider2D*> held;
    for (Collider2D* collider : gameObject().GetComponents<Collider2D>()) {
        if (collider->rigidbody_ == this) {
            // Destroying a body also frees its fixtures, so colliders must drop their references
            // before that happens.
            collider->ForgetBody();
            held.push_back(collider);
        }
    }
    physics_->Box2D().DestroyBody(body_);
    body_ = nullptr;
    physics_->Unregister(*this);
    // When only this component goes, its colliders stay and become static bodies of their own; when the
    // whole object goes inactive they are about to be disabled anyway.
    if (gameObject().ActiveInHierarchy()) {
        for (Collider2D* collider : held) {
            collider->Attach();
        }
    }
}

// Makes the body weigh exactly mass_ while its colliders' densities still decide how that mass is
// spread. Does nothing without a dynamic body, as Box2D ignores mass data on the other types.
void Rigidbody2D::RefreshMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) {
        return;
    }
    // Starts again from the densities, so that the scale below is not based on data left by an
    // earlier call or by colliders that have since changed.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    if (FixtureMass(*body_) > 0) {
        // Scaling mass and inertia about the origin together keeps the centre of mass where densities put it.
        const float scale = mass_ / data.mass;
        data.mass = mass_;
        // If densities give 4 kg and an inertia of 2, a mass of 1 scales by 0.25 and leaves an
        // inertia of 0.5.
        data.I *= scale;
    } else {
        data.mass = mass_;
        data.center.SetZero();
        // A bare body of 2 kg gets an inertia of 0.25.
        data.I = mass_ * kBareInertiaPerKilogram;
    }
    body_->SetMassData(&data);
}

void Rigidbody2D::SyncFromTransform() {
    // Needs a body. PhysicsWorld calls this only for registered components, and registration lasts
    // no longer than the body.
    pose_.TeleportIfMoved(*body_, transform());
}

void Rigidbody2D::SyncToTransform() {
    // Also when asleep: the step that put the body to sleep still moved it.
    if (body_->GetType() != b2_staticBody) {
        // Static bodies are skipped because the simulation never moves them.
        pose_.WriteBack(*body_, transform());
    }
}

}  // namespace engine
