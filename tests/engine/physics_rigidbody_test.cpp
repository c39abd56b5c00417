/*
 * Checks how rigidbodies move, rest, wake and accept settings, by stepping a headless world and
 * comparing transforms, velocities and step counts. SpinWheel runs a complete scenario in its own
 * harness and returns what it saw as a Spin, so that runs can be compared with each other. The
 * other tests use the fixture's AddBody or build their own scene. Forces and settings are applied
 * between frames and take effect in the fixed steps that follow.
 */
#include <box2d/b2_body.h>
#include <box2d/b2_world.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "engine/core/log_capture.h"
#include "engine/headless/harness.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

// How a wheel that was given one push came to rest.
struct Spin {
    std::int64_t restStep = -1;       // the step after which it slept; -1 if it never did
    bool zeroWhileAwake = false;      // its angular velocity read exactly 0 before it slept
    std::uint32_t restAngleBits = 0;  // the transform's rotation at rest, bit for bit
    float restAngle = 0;
    float bodyAngle = 0;             // the Box2D body's own angle at rest, in degrees
    float angularVelocityLater = 0;  // two seconds after the last observed step
    float angleLater = 0;
};

// Pushes a wheel once, watches it after each fixed step until it sleeps or `seconds` run out, then
// runs two more seconds to see whether it stays put. The hook refers to locals of this function,
// so all stepping has to be finished before it returns.
Spin SpinWheel(bool sleepingAllowed, double seconds) {
    Harness harness;
    World& world = harness.world();
    PhysicsWorld& physics = world.Module<PhysicsWorld>();
    GameObject* wheel = world.CreateObject("Wheel");
    wheel->AddComponent<CircleCollider2D>(1.0f);
    auto* body = wheel->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetAngularDrag(0.8f);
    body->SetSleepingAllowed(sleepingAllowed);
    body->AddTorque(-200);  // clockwise

    Spin spin;
    // Added after the physics module's own hook, so it sees each step's result.
    world.AddFixedStepHook([&](double) {
        // Only the first rest is recorded; later steps must not overwrite the values taken at that
        // moment.
        if (spin.restStep >= 0) {
            return;
        }
        // Sleep is tested before velocity because a sleeping body also reads 0. In the other
        // order, a normal rest would be reported as reaching zero while awake.
        if (body->IsSleeping()) {
            spin.restStep = physics.StepCount();
            spin.restAngle = wheel->transform().Rotation();
            spin.restAngleBits = std::bit_cast<std::uint32_t>(spin.restAngle);
            // The wheel is the only body in this world, so the head of Box2D's body list is its
            // body. Box2D keeps angles in radians, hence the conversion to degrees.
            spin.bodyAngle = physics.Box2D().GetBodyList()->GetAngle() * (180.0f / std::numbers::pi_v<float>);
        } else if (body->AngularVelocity() == 0) {
            spin.zeroWhileAwake = true;
        }
    });
    // With sleeping switched off the condition never becomes true, and the run uses up all of its
    // time.
    harness.RunUntil([&] { return spin.restStep >= 0; }, seconds);
    harness.Seconds(2);
    spin.angularVelocityLater = body->AngularVelocity();
    spin.angleLater = wheel->transform().Rotation();
    return spin;
}

TEST(PhysicsRigidbodyTest, DampedSpinReachesExactlyZeroWhenItFallsAsleepAndStaysThere) {
    const Spin spin = SpinWheel(true, 20);
    ASSERT_GE(spin.restStep, 0) << "the wheel never came to rest";
    EXPECT_FALSE(spin.zeroWhileAwake);
    EXPECT_LT(spin.restAngle, -90) << "the push should have turned the wheel clockwise a good way";
    // Box2D still moves a body in the step that ends with it asleep. If the transform were written
    // back only for bodies that are awake, it would miss that last turn and differ from the body's
    // angle.
    EXPECT_EQ(spin.restAngle, spin.bodyAngle) << "the step that put it to sleep still turned it";
    EXPECT_EQ(spin.angularVelocityLater, 0.0f);
    EXPECT_EQ(spin.angleLater, spin.restAngle);
}

TEST(PhysicsRigidbodyTest, SameSpinRestsAfterTheSameStepsAtTheSameAngleBitForBit) {
    const Spin first = SpinWheel(true, 20);
    const Spin second = SpinWheel(true, 20);
    ASSERT_GE(first.restStep, 0);
    EXPECT_EQ(first.restStep, second.restStep);
    // Comparing bits is stricter than comparing floats, which treat 0 and -0 as equal. The two
    // runs share no harness, so equal bits mean that the simulation repeats itself exactly.
    EXPECT_EQ(first.restAngleBits, second.restAngleBits);
}

TEST(PhysicsRigidbodyTest, WithoutSleepingADampedSpinNeverReachesZero) {
    // Damping scales the velocity by a factor in each step, in Box2D 1 / (1 + 0.02 × 0.8) here, so
    // the spin shrinks without reaching 0 in the time simulated. It takes sleeping to end it.
    const Spin spin = SpinWheel(false, 20);
    EXPECT_EQ(spin.restStep, -1);
    EXPECT_FALSE(spin.zeroWhileAwake);
    EXPECT_NE(spin.angularVelocityLater, 0.0f);
}

TEST(PhysicsRigidbodyTest, AWorldAsleepIsNotSteppedUntilATorqueWakesItAndTurnsItInThatFrame) {
    Harness harness;
    World& world = harness.world();
    PhysicsWorld& physics = world.Module<PhysicsWorld>();
    GameObject* wheel = world.CreateObject("Wheel");
    wheel->AddComponent<CircleCollider2D>(1.0f);
    auto* body = wheel->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetAngularDrag(0.8f);
    body->AddTorque(-200);
    // The rest of the test needs a wheel at rest, so it stops here if the wheel has not slept
    // within 20 seconds.
    ASSERT_TRUE(harness.RunUntil([&] { return body->IsSleeping(); }, 20));

    const std::int64_t restingSteps = physics.StepCount();
    const float restingAngle = wheel->transform().Rotation();
    harness.Seconds(1);
    // With its only body asleep the world is not stepped at all, so the count stands still for a
    // whole second of frames.
    EXPECT_EQ(physics.StepCount(), restingSteps);

    body->AddTorque(-200);
    // A single frame has to do everything: the torque wakes the body, stepping resumes, and the
    // new angle reaches the transform. Clockwise turns lower the angle.
    harness.Frames(1);
    EXPECT_GT(physics.StepCount(), restingSteps);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_LT(wheel->transform().Rotation(), restingAngle);
}

class PhysicsBodyTest : public ::testing::Test {
  protected:
    // Gives a 1 × 1 box its collider first and its Rigidbody2D second, and returns the latter.
    // Bodies are dynamic unless another type is passed.
    Rigidbody2D* AddBody(Vec2 position, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        GameObject* object = world.CreateObject("Body");
        object->transform().SetPosition(position);
        object->AddComponent<BoxCollider2D>(Vec2{1, 1});
        return object->AddComponent<Rigidbody2D>(type);
    }

    Harness harness;
    World& world = harness.world();
    PhysicsWorld& physics = world.Module<PhysicsWorld>();
};

TEST_F(PhysicsBodyTest, TransformFollowsAFallingBody) {
    Rigidbody2D* body = AddBody({0, 10});
    harness.Seconds(1);
    // One second holds 50 fixed steps of 0.02 s. The formula below depends on that count, so a
    // wrong one ends the test.
    ASSERT_EQ(physics.StepCount(), 50);
    // Box2D integrates velocity first: after n steps of h the body fell g h² n (n + 1) / 2.
    const float fallen = 9.81f * 0.02f * 0.02f * 50 * 51 / 2;
    const Transform& transform = body->transform();
    // With these numbers the fall is about 5.003, where the continuous formula g t² / 2 would give
    // 4.905, well outside the tolerance.
    EXPECT_NEAR(transform.Position().y, 10 - fallen, 1e-3f);
    EXPECT_EQ(transform.Position().x, 0);
    EXPECT_EQ(transform.Rotation(), 0);
    EXPECT_NEAR(body->Velocity().y, -9.81f, 1e-3f);
}

TEST_F(PhysicsBodyTest, RotationIsWrittenBackInDegrees) {
    Rigidbody2D* body = AddBody({0, 0});
    body->SetGravityScale(0);
    // The default drag of 0.05 would slow the spin, and 90 degrees per second would no longer give
    // 90 degrees after one second.
    body->SetAngularDrag(0);
    body->SetAngularVelocity(90);
    harness.Seconds(1);
    EXPECT_NEAR(body->transform().Rotation(), 90, 1e-3f);
    EXPECT_NEAR(body->AngularVelocity(), 90, 1e-3f);
}

TEST_F(PhysicsBodyTest, MovingTheTransformTeleportsASleepingBodyAndWakesIt) {
    GameObject* ground = world.CreateObject("Ground");
    ground->AddComponent<BoxCollider2D>(Vec2{20, 1});
    Rigidbody2D* body = AddBody({0, 1});
    ASSERT_TRUE(harness.RunUntil([&] { return body->IsSleeping(); }, 10));
    const float restingHeight = body->transform().Position().y;
    // The ground's top is at 0.5 and the box is 0.5 from centre to edge, so it rests near 1. The
    // tolerance leaves room for the small overlap or gap that Box2D allows between touching
    // shapes.
    EXPECT_NEAR(restingHeight, 1, 0.02f);

    body->transform().SetPosition({4, 6});
    harness.Frames(1);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_EQ(body->transform().Position().x, 4);
    // One step of gravity from rest lowers the body by 9.81 × 0.02², about 0.004. Ending between
    // 5.9 and 6 shows that it woke and fell from the new place.
    EXPECT_LT(body->transform().Position().y, 6);
    EXPECT_GT(body->transform().Position().y, 5.9f);
    ASSERT_TRUE(harness.RunUntil([&] { return body->IsSleeping(); }, 10));
    EXPECT_NEAR(body->transform().Position().y, restingHeight, 1e-3f);
}

TEST_F(PhysicsBodyTest, TimeScaleZeroStopsPhysics) {
    Rigidbody2D* body = AddBody({0, 10});
    harness.Frames(3);
    const std::int64_t steps = physics.StepCount();
    const Vec2 position = body->transform().Position();
    const Vec2 velocity = body->Velocity();

    world.time().timeScale = 0;
    harness.Seconds(2);
    // While time stands still no step may run, so position and velocity are compared exactly,
    // without a tolerance.
    EXPECT_EQ(physics.StepCount(), steps);
    EXPECT_EQ(body->transform().Position(), position);
    EXPECT_EQ(body->Velocity(), velocity);

    world.time().timeScale = 1;
    harness.Frames(3);
    EXPECT_GT(physics.StepCount(), steps);
    EXPECT_LT(body->transform().Position().y, position.y);
}

TEST_F(PhysicsBodyTest, ForceActsOnTheGivenMassWhateverTheCollidersDensity) {
    float x = 0;
    for (const float density : {0.5f, 1.0f, 40.0f}) {
        // Each body is placed 5 further along x than the one before, so the rounds use separate
        // places.
        Rigidbody2D* body = AddBody({x += 5, 0});
        body->gameObject().GetComponent<BoxCollider2D>()->SetDensity(density);
        body->SetGravityScale(0);
        // The mass is set after the density, and must hold against whatever mass the box's area
        // and density would give.
        body->SetMass(2);
        body->AddForce({10, 0});
        harness.Frames(1);  // one fixed step: the force lasts only for it
        // A force of 10 on a mass of 2 for one step of 0.02 s gives 10 / 2 × 0.02 = 0.1, whatever
        // the density.
        EXPECT_FLOAT_EQ(body->Velocity().x, 0.1f) << "density " << density;
        harness.Frames(2);
        // Two more frames leave the velocity at 0.1, which shows that the force was not applied
        // again.
        EXPECT_FLOAT_EQ(body->Velocity().x, 0.1f) << "density " << density;
        world.Destroy(&body->gameObject());
    }
}

TEST_F(PhysicsBodyTest, BodyWithoutCollidersStillTurnsUnderTorque) {
    GameObject* object = world.CreateObject("Bare");
    auto* body = object->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    // Box2D derives rotational inertia from a body's shapes and does not turn a body that has none
    // under torque. A bare Rigidbody2D therefore needs an inertia from elsewhere for this to work.
    body->AddTorque(1);
    harness.Frames(1);
    EXPECT_GT(body->AngularVelocity(), 0);
}

TEST_F(PhysicsBodyTest, FrozenRotationIgnoresTorque) {
    Rigidbody2D* body = AddBody({0, 0});
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    body->AddTorque(1000);
    harness.Frames(5);
    EXPECT_EQ(body->AngularVelocity(), 0);
    EXPECT_EQ(body->transform().Rotation(), 0);
}

TEST_F(PhysicsBodyTest, KinematicBodyMovesByItsVelocityAloneAndStaticNotAtAll) {
    Rigidbody2D* kinematic = AddBody({0, 0}, RigidbodyType2D::Kinematic);
    kinematic->SetVelocity({1, 0});
    Rigidbody2D* fixed = AddBody({0, 5}, RigidbodyType2D::Static);
    fixed->AddForce({100, 100});
    // Gravity is left on. The kinematic body must still keep y at exactly 0 while it covers 1 unit
    // at speed 1, and the static one must ignore both gravity and the force.
    harness.Seconds(1);
    EXPECT_NEAR(kinematic->transform().Position().x, 1, 1e-4f);
    EXPECT_EQ(kinematic->transform().Position().y, 0);
    EXPECT_EQ(fixed->transform().Position(), (Vec2{0, 5}));
    EXPECT_TRUE(fixed->IsSleeping());
}

TEST_F(PhysicsBodyTest, VelocitySetWhileDisabledIsGivenToTheNextBody) {
    Rigidbody2D* body = AddBody({0, 0});
    body->SetGravityScale(0);
    body->SetVelocity({3, 0});
    // Disabling drops the velocity of (3, 0) set before it. Values set while disabled are kept and
    // handed over when the component is enabled again, without a step in between.
    body->SetEnabled(false);
    EXPECT_EQ(body->Velocity(), Vec2{}) << "a body starts at rest each time";
    body->SetVelocity({0, 2});
    body->SetAngularVelocity(45);
    body->SetEnabled(true);
    EXPECT_EQ(body->Velocity(), (Vec2{0, 2}));
    EXPECT_NEAR(body->AngularVelocity(), 45, 1e-4f);
}

TEST_F(PhysicsBodyTest, InvalidSettingsAreRefusedWithAnErrorAndTheOldValueKept) {
    Rigidbody2D* body = AddBody({0, 0});
    LogCapture log;
    body->SetMass(0);
    body->SetMass(-3);
    body->SetAngularDrag(-1);
    body->SetGravityScale(std::numeric_limits<float>::quiet_NaN());
    body->SetVelocity({std::numeric_limits<float>::infinity(), 0});
    // The values read back are the defaults, since none of the refused calls may change anything.
    EXPECT_EQ(body->Mass(), 1);
    EXPECT_EQ(body->AngularDrag(), 0.05f);
    EXPECT_EQ(body->GravityScale(), 1);
    EXPECT_EQ(body->Velocity(), Vec2{});
    // Five refused calls make five errors; a mass of 0 is refused just as a negative one is.
    EXPECT_EQ(log.Count(log::Level::Error), 5);
    EXPECT_TRUE(log.Contains(log::Level::Error, "Rigidbody2D mass -3 is not valid"));
    EXPECT_TRUE(log.Contains(log::Level::Error, "angular drag -1"));
}

}  // namespace
}  // namespace engine
