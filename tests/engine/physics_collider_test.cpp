/*
 * Checks that colliders and rigidbodies on game objects are mirrored in the Box2D world. Tests
 * change components or transforms, then look from the physics side: how many bodies exist, which
 * collider lies under a point, where a ray lands. Many queries directly follow a change with no
 * frame between, so geometry has to be current without a step, while falling, sleeping and
 * destruction need the harness to advance. A rigidbody shares one body with the colliders on its
 * object, and a collider without a rigidbody still has a body.
 */
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_world.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/headless/harness.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

// Box2D does not say how long its move buffer is. An explicit instantiation may name a private member, so
// this reads the broad phase's count through one (a test's view only; the game never needs it).
struct MoveCount {
    using Type = int32 b2BroadPhase::*;
    // Declares the function that MemberReader defines. It is found through its MoveCount argument
    // alone, so this tag type has to be passed at the call.
    friend Type MemberOf(MoveCount);
};
template <class Tag, typename Tag::Type Member>
struct MemberReader {
    friend typename Tag::Type MemberOf(Tag) { return Member; }
};
// Instantiating the template is what brings the body of MemberOf into being, with the member
// pointer baked in. Without this line the declaration in MoveCount would have no definition to
// link to.
template struct MemberReader<MoveCount, &b2BroadPhase::m_moveCount>;

int MoveBufferLength(const b2World& world) {
    // MemberOf returns a pointer to member, which is applied here to the broad phase of the given
    // world.
    return world.GetContactManager().m_broadPhase.*MemberOf(MoveCount{});
}

class PhysicsColliderTest : public ::testing::Test {
  protected:
    int BodyCount() { return physics.Box2D().GetBodyCount(); }
    // Places the object before the caller adds components, so colliders are built at the final
    // position.
    GameObject* Object(Vec2 position) {
        GameObject* object = world.CreateObject("Object");
        object->transform().SetPosition(position);
        return object;
    }

    Harness harness;
    World& world = harness.world();
    // World and physics are references obtained through the harness, so the three members must
    // keep this order.
    PhysicsWorld& physics = world.Module<PhysicsWorld>();
};

TEST_F(PhysicsColliderTest, DestroyingAnObjectRemovesItsBody) {
    GameObject* crate = Object({0, 0});
    crate->AddComponent<BoxCollider2D>();
    crate->AddComponent<CircleCollider2D>();
    crate->AddComponent<Rigidbody2D>();
    Object({5, 0})->AddComponent<BoxCollider2D>();
    // Two colliders and a rigidbody on the crate make one body, and the lone box makes the second.
    ASSERT_EQ(BodyCount(), 2);

    world.Destroy(crate);
    harness.Frames(1);
    EXPECT_EQ(BodyCount(), 1);
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    harness.Frames(2);  // stepping on after the destruction touches nothing that is gone
}

// Removing a collider scans Box2D's move buffer, which only a step empties; while every body sleeps the
// world is not stepped, and over a campaign of levels the buffer grew to 114,572 entries.
TEST_F(PhysicsColliderTest, CollidersMadeAndRemovedWhileNothingIsAwakeLeaveNoGrowingMoveBuffer) {
    GameObject* sleeper = Object({0, 10});
    sleeper->AddComponent<CircleCollider2D>();
    auto* body = sleeper->AddComponent<Rigidbody2D>();
    // Without gravity the circle stays still, so Box2D lets it fall asleep well within the two
    // seconds.
    body->SetGravityScale(0);
    harness.Seconds(2);
    // The rest of the test depends on this: an awake body would cause steps, and a step empties
    // the buffer by itself.
    ASSERT_TRUE(body->IsSleeping());
    const std::int64_t steps = physics.StepCount();
    for (int round = 0; round < 50; ++round) {
        std::vector<GameObject*> crates;
        for (int i = 0; i < 10; ++i) {
            // The crates have no rigidbody and stand in a row at y = 0, ten units below the
            // sleeper, so they neither count as awake nor touch it.
            crates.push_back(Object({static_cast<float>(i), 0}));
            crates.back()->AddComponent<BoxCollider2D>();
        }
        harness.Frames(1);
        for (GameObject* crate : crates) {
            world.Destroy(crate);
        }
        harness.Frames(1);
        EXPECT_EQ(MoveBufferLength(physics.Box2D()), 0) << "round " << round;
    }
    EXPECT_EQ(physics.StepCount(), steps) << "the sleeping world was never stepped";
}

TEST_F(PhysicsColliderTest, DeactivatedObjectLeavesTheWorldAndComesBackWhereItIs) {
    GameObject* object = Object({0, 0});
    Collider2D* box = object->AddComponent<BoxCollider2D>();
    object->SetActive(false);
    EXPECT_EQ(BodyCount(), 0);
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);

    // Moved while it has no body, so activation has to build the new one from the current
    // transform and not from the place it left.
    object->transform().SetPosition({3, 0});
    object->SetActive(true);
    EXPECT_EQ(BodyCount(), 1);
    EXPECT_EQ(physics.OverlapPoint({3, 0}), box);
}

TEST_F(PhysicsColliderTest, RigidbodyTakesTheCollidersAlreadyOnItsObject) {
    GameObject* object = Object({0, 10});
    Collider2D* box = object->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    auto* body = object->AddComponent<Rigidbody2D>();
    EXPECT_EQ(box->AttachedRigidbody(), body);
    // The box had a static body of its own until now. The count stays at one because its shape
    // moves to the rigidbody's body and the old one goes.
    EXPECT_EQ(BodyCount(), 1);

    harness.Seconds(1);
    const float fallenTo = object->transform().Position().y;
    EXPECT_LT(fallenTo, 6);
    // The query uses the height read from the transform, which shows that the transform and the
    // Box2D body moved together.
    EXPECT_EQ(physics.OverlapPoint({0, fallenTo}), box);
}

TEST_F(PhysicsColliderTest, CollidersOfARemovedRigidbodyBecomeStaticBodiesOfTheirOwn) {
    GameObject* object = Object({0, 10});
    Collider2D* box = object->AddComponent<BoxCollider2D>();
    auto* body = object->AddComponent<Rigidbody2D>();
    world.Destroy(body);
    // The rigidbody goes at the end of this frame and may still move the object until then, so the
    // resting position is read only afterwards.
    harness.Frames(1);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    EXPECT_EQ(BodyCount(), 1);
    const Vec2 position = object->transform().Position();
    harness.Seconds(1);
    EXPECT_EQ(object->transform().Position(), position);
    EXPECT_EQ(physics.OverlapPoint(position), box);
}

TEST_F(PhysicsColliderTest, DisablingOneColliderTakesOnlyItsShapeOffTheBody) {
    GameObject* object = Object({0, 0});
    auto* left = object->AddComponent<BoxCollider2D>();
    left->SetOffset({-1, 0});
    auto* right = object->AddComponent<BoxCollider2D>();
    right->SetOffset({1, 0});
    object->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    // Done after the rigidbody has joined both boxes in one body, so only the right shape may go
    // while the body and the left shape stay.
    right->SetEnabled(false);
    EXPECT_EQ(physics.OverlapPoint({1, 0}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({-1, 0}), left);
    EXPECT_EQ(BodyCount(), 1);
}

TEST_F(PhysicsColliderTest, ShapesFollowTheObjectsScale) {
    GameObject* object = Object({0, 0});
    object->transform().SetLocalScale({2, 2});
    Collider2D* box = object->AddComponent<BoxCollider2D>(Vec2{1, 1});
    // A 1 × 1 box at scale 2 reaches 1 from its centre, so 0.9 lies inside; at scale 3 it reaches
    // 1.5, which takes in 1.4. Back at scale 1 the edge is at 0.5, between the last two points.
    EXPECT_EQ(physics.OverlapPoint({0.9f, 0}), box);
    object->transform().SetLocalScale({3, -3});  // a mirrored scale works the same
    EXPECT_EQ(physics.OverlapPoint({1.4f, 1.4f}), box);
    object->transform().SetLocalScale({0, 0});
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr) << "a shape scaled to nothing is left out";
    object->transform().SetLocalScale({1, 1});
    EXPECT_EQ(physics.OverlapPoint({0.4f, 0}), box);
    EXPECT_EQ(physics.OverlapPoint({0.6f, 0}), nullptr);
}

TEST_F(PhysicsColliderTest, ChangedGeometryTakesEffectAtOnce) {
    GameObject* object = Object({0, 0});
    auto* circle = object->AddComponent<CircleCollider2D>(0.5f);
    circle->SetRadius(2);
    EXPECT_EQ(physics.OverlapPoint({1.9f, 0}), circle);
    circle->SetOffset({10, 0});
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    // With the centre at x = 10 and a radius of 2, the circle spans 8 to 12: the origin is now
    // outside and 11.9 just inside.
    EXPECT_EQ(physics.OverlapPoint({11.9f, 0}), circle);
}

TEST_F(PhysicsColliderTest, InvalidSizesAreRefusedWithAnError) {
    auto* box = Object({0, 0})->AddComponent<BoxCollider2D>(Vec2{1, 1});
    LogCapture log;
    box->SetSize({-1, 2});
    box->SetDensity(-0.5f);
    // A refused value leaves the previous one in place, here the size given at creation and a
    // density of 1.
    EXPECT_EQ(box->Size(), (Vec2{1, 1}));
    EXPECT_EQ(box->Density(), 1);
    EXPECT_TRUE(log.Contains(log::Level::Error, "BoxCollider2D size (-1, 2) is not valid"));
    EXPECT_TRUE(log.Contains(log::Level::Error, "density -0.5"));
}

TEST_F(PhysicsColliderTest, ATriggerGroundLetsBodiesFallThroughASolidOneHoldsThem) {
    for (const bool trigger : {false, true}) {
        // Each case gets its own harness, so the first ground and crate cannot interfere with the
        // second pair.
        Harness fresh;
        World& w = fresh.world();
        auto* ground = w.CreateObject("Ground")->AddComponent<BoxCollider2D>(Vec2{10, 1});
        ground->SetTrigger(trigger);
        GameObject* crate = w.CreateObject("Crate");
        crate->transform().SetPosition({0, 2});
        crate->AddComponent<BoxCollider2D>();
        crate->AddComponent<Rigidbody2D>();
        fresh.Seconds(2);
        // One comparison covers both cases: the crate must end below zero exactly when the ground
        // is a trigger.
        EXPECT_EQ(crate->transform().Position().y < 0, trigger) << "trigger: " << trigger;
    }
}

TEST_F(PhysicsColliderTest, ConcavePolygonLeavesItsNotchOpen) {
    // An L: the top right quarter of the 2 × 2 square is missing.
    auto* shape = Object({0, 0})->AddComponent<PolygonCollider2D>(
        std::vector<Vec2>{{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}});
    EXPECT_EQ(physics.OverlapPoint({0.5f, 0.5f}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({0.5f, -0.5f}), shape);
    EXPECT_EQ(physics.OverlapPoint({-0.5f, 0.5f}), shape);
    const RaycastHit hit = physics.Raycast({0.5f, 3}, {0, -1});
    ASSERT_EQ(hit.collider, shape);
    // The ray comes down at x = 0.5 and lands on the floor of the notch. A convex hull of these
    // points would slope from (1, 0) to (0, 1) and stop it at 0.5.
    EXPECT_NEAR(hit.point.y, 0, 1e-5f);
}

TEST_F(PhysicsColliderTest, PolygonWithManyPointsIsWhole) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 24; ++i) {
        // Points stand 15 degrees apart on a circle of radius 1. Twenty-four are more than one
        // Box2D polygon can hold, so the collider has to build the outline from several shapes.
        const double angle = i * 2 * std::numbers::pi / 24;
        outline.push_back({static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))});
    }
    auto* disc = Object({0, 0})->AddComponent<PolygonCollider2D>(outline);
    for (const Vec2 inside : {Vec2{0, 0}, Vec2{0.95f, 0}, Vec2{-0.6f, -0.6f}, Vec2{0.1f, 0.9f}}) {
        EXPECT_EQ(physics.OverlapPoint(inside), disc) << inside.x << ", " << inside.y;
    }
    // This point is about 1.13 from the centre, outside the disc although both coordinates are
    // below 1.
    EXPECT_EQ(physics.OverlapPoint({0.8f, 0.8f}), nullptr);
}

TEST_F(PhysicsColliderTest, UnusablePolygonBuildsNothingUntilItsPointsAreFixed) {
    GameObject* object = Object({0, 0});
    LogCapture log;
    // The capture must already exist here, because the error is logged while the component is
    // added. The component itself is still created, without a shape, and keeps the reason in
    // OutlineError.
    auto* shape = object->AddComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {1, 1}});
    EXPECT_TRUE(log.Contains(log::Level::Error, "2 points enclose no area"));
    EXPECT_FALSE(shape->OutlineError().empty());
    EXPECT_EQ(physics.OverlapPoint({0.5f, 0.5f}), nullptr);

    // New points are judged afresh: a valid outline clears the error and builds the shape at once,
    // with no frame in between.
    shape->SetPoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_TRUE(shape->OutlineError().empty());
    EXPECT_EQ(physics.OverlapPoint({0.5f, 0.5f}), shape);
}

}  // namespace
}  // namespace engine
