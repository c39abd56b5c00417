/*
 * Checks the raycast and overlap queries of the physics world against small scenes of boxes and
 * circles. The fixture's helpers place a collider on a given layer, and the tests query it,
 * usually without running a frame. The expectations fix the order of preference: nearest first,
 * and among colliders that contain the point, the one enabled last. Layer masks filter candidates
 * before that choice, and malformed queries find nothing and log a warning.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/headless/harness.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr Vec2 kDown{0, -1};
constexpr int kBowlLayer = 3;
constexpr int kCustomerLayer = 5;

class PhysicsQueryTest : public ::testing::Test {
  protected:
    Collider2D* Box(Vec2 position, Vec2 size, int layer = 0) {
        GameObject* object = world.CreateObject("Box");
        object->SetLayer(layer);
        object->transform().SetPosition(position);
        return object->AddComponent<BoxCollider2D>(size);
    }
    Collider2D* Circle(Vec2 position, float radius, int layer = 0) {
        GameObject* object = world.CreateObject("Circle");
        object->SetLayer(layer);
        object->transform().SetPosition(position);
        return object->AddComponent<CircleCollider2D>(radius);
    }

    Harness harness;
    World& world = harness.world();
    PhysicsWorld& physics = world.Module<PhysicsWorld>();
};

TEST_F(PhysicsQueryTest, RayFromInsideAColliderHitsThatColliderAtTheOrigin) {
    Collider2D* around = Box({0, 0}, {2, 2});
    Box({0, -3}, {2, 2});  // below, enabled later
    // The origin is inside the first box, whose top is at y = 1. There is no surface to report, so
    // the hit lies at the origin with distance 0 and a normal pointing back against the ray.
    const RaycastHit hit = physics.Raycast({0, 0.5f}, kDown);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, around);
    EXPECT_EQ(hit.point, (Vec2{0, 0.5f}));
    EXPECT_EQ(hit.normal, (Vec2{0, 1}));
    EXPECT_EQ(hit.distance, 0);
}

TEST_F(PhysicsQueryTest, RayHitsTheNearestOfTwoBoxesWhicheverCameFirst) {
    // Both creation orders are tried so that a result that merely follows the order of creation
    // fails in one of the rounds.
    for (const bool nearFirst : {true, false}) {
        Harness fresh;
        PhysicsWorld& physics = fresh.world().Module<PhysicsWorld>();
        auto add = [&](Vec2 position) {
            GameObject* object = fresh.world().CreateObject("Box");
            object->transform().SetPosition(position);
            return object->AddComponent<BoxCollider2D>(Vec2{1, 1});
        };
        Collider2D* near = nearFirst ? add({0, -2}) : nullptr;
        add({0, -5});
        // Adds the near box only when the first line of the round did not, so there are two boxes
        // in both rounds.
        near = near ? near : add({0, -2});

        const RaycastHit hit = physics.Raycast({0, 0}, kDown);
        ASSERT_EQ(hit.collider, near) << "near first: " << nearFirst;
        // The near box is centred at y = -2 with half height 0.5, so its top, and the hit, are at
        // -1.5.
        EXPECT_NEAR(hit.point.y, -1.5f, 1e-5f);
        EXPECT_EQ(hit.point.x, 0);
        EXPECT_NEAR(hit.normal.y, 1, 1e-6f);
        EXPECT_NEAR(hit.distance, 1.5f, 1e-5f);
        EXPECT_EQ(hit.fraction, 0) << "an unbounded ray has no fraction";
    }
}

TEST_F(PhysicsQueryTest, BoundedRayGivesItsFractionAndStopsAtItsDistance) {
    Collider2D* box = Box({0, -2}, {1, 1});
    // The direction is ten units long but the limit is 3, so only its heading may count. The box
    // top is 1.5 away, and 1.5 / 3 gives the fraction 0.5.
    const RaycastHit hit = physics.Raycast({0, 0}, {0, -10}, 3);
    ASSERT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.fraction, 0.5f, 1e-5f);
    // A limit of 1.4 ends the ray just short of the box top at 1.5.
    EXPECT_FALSE(physics.Raycast({0, 0}, kDown, 1.4f));
    EXPECT_FALSE(physics.Raycast({0, 0}, {0, 1}));
}

TEST_F(PhysicsQueryTest, RayLooksThroughCollidersOutsideItsLayerMask) {
    Box({0, 0}, {2, 2}, kBowlLayer);  // contains the origin
    Box({0, -3}, {1, 1}, kBowlLayer);
    Collider2D* customer = Box({0, -6}, {1, 1}, kCustomerLayer);
    // Two boxes on the bowl layer come first, one of them around the origin. Both must be passed
    // over before the nearest hit is chosen, or the customer's box would never be reached.
    const RaycastHit hit =
        physics.Raycast({0, 0}, kDown, std::numeric_limits<float>::infinity(), LayerMask(kCustomerLayer));
    EXPECT_EQ(hit.collider, customer);
    EXPECT_FALSE(physics.Raycast({0, 0}, kDown, 100, LayerMask(7)));
}

TEST_F(PhysicsQueryTest, TriggersAreSeenByQueries) {
    Collider2D* trigger = Box({0, -2}, {1, 1});
    trigger->SetTrigger(true);
    // The box is a trigger, which holds nothing up, yet a ray and both kinds of overlap still
    // report it.
    EXPECT_EQ(physics.Raycast({0, 0}, kDown).collider, trigger);
    EXPECT_EQ(physics.OverlapCircle({0, -2}, 0.1f), trigger);
    EXPECT_EQ(physics.OverlapPoint({0, -2}), trigger);
}

TEST_F(PhysicsQueryTest, QueriesSeeATransformMovedByGameCodeWithoutAStep) {
    Collider2D* box = Box({0, -2}, {1, 1});
    // No frame runs between the move and the queries, so the queries themselves must bring the
    // body up to date with its transform. The first ray checks that the old place is empty, the
    // second that the new one is filled.
    box->transform().SetPosition({5, -2});
    EXPECT_FALSE(physics.Raycast({0, 0}, kDown));
    EXPECT_EQ(physics.Raycast({5, 0}, kDown).collider, box);
}

TEST_F(PhysicsQueryTest, ColliderOnAChildFollowsItsTurningParent) {
    GameObject* parent = world.CreateObject("Parent");
    GameObject* child = world.CreateObject("Segment", parent);
    child->transform().SetLocalPosition({2, 0});
    Collider2D* segment = child->AddComponent<BoxCollider2D>(Vec2{1, 1});
    // A quarter turn of the parent carries the child from (2, 0) to (0, 2). Its box then has its
    // top at y = 2.5, where the ray from above should land.
    parent->transform().SetRotation(90);
    const RaycastHit hit = physics.Raycast({0, 5}, kDown);
    ASSERT_EQ(hit.collider, segment);
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-4f);
}

TEST_F(PhysicsQueryTest, OverlapCircleIgnoresCollidersOnOtherLayers) {
    Collider2D* bowl = Circle({0.2f, 0}, 0.3f, kBowlLayer);
    Collider2D* customer = Circle({0.7f, 0}, 0.3f, kCustomerLayer);
    // The bowl covers the query centre and is the nearest, but the mask leaves it out. The
    // customer's edge is at 0.7 - 0.3 = 0.4, within the radius of 0.5.
    EXPECT_EQ(physics.OverlapCircle({0, 0}, 0.5f, LayerMask(kCustomerLayer)), customer);
    EXPECT_EQ(physics.OverlapCircle({0, 0}, 0.5f, kAllLayers), bowl) << "the nearest when both layers count";
    EXPECT_EQ(physics.OverlapCircle({0, 0}, 0.5f, LayerMask(kBowlLayer) | LayerMask(kCustomerLayer)), bowl);
    EXPECT_EQ(physics.OverlapCircle({0, 0}, 0.5f, LayerMask(1)), nullptr);
    // From x = -2 the circle reaches only to -1.5, so the layer matches but the distance does not.
    EXPECT_EQ(physics.OverlapCircle({-2, 0}, 0.5f, LayerMask(kCustomerLayer)), nullptr);
}

TEST_F(PhysicsQueryTest, OverlapCircleMeasuresToTheBoxOutlineNotBox2DsSkin) {
    Box({0, 0}, {2, 2});  // right edge at x = 1
    struct Case {
        float radius;
        bool overlaps;
    };
    // The circle's centre is 0.5 from the box edge, so the answer should change at exactly that
    // radius. Box2D surrounds polygons with a skin of 0.01 by default, which would make 0.495 and
    // 0.4999 count as overlaps if it were included.
    for (const Case& c : {Case{0.495f, false}, Case{0.4999f, false}, Case{0.505f, true}}) {
        EXPECT_EQ(physics.OverlapCircle({1.5f, 0}, c.radius) != nullptr, c.overlaps) << "radius " << c.radius;
    }
}

TEST_F(PhysicsQueryTest, OverlapCircleAllListsNearestFirst) {
    Collider2D* far = Circle({3, 0}, 0.5f);
    Collider2D* near = Box({1, 0}, {1, 1});
    Collider2D* around = Circle({0, 0}, 0.2f);
    Circle({10, 0}, 0.5f);
    // Distances are measured to the outlines: 0 for the circle around the centre, 0.5 for the box
    // and 2.5 for the far circle. The fourth, at 9.5, is out of reach. Creation order is the
    // reverse of the expected list, so it cannot pass unsorted.
    EXPECT_EQ(physics.OverlapCircleAll({0, 0}, 2.6f), (std::vector<Collider2D*>{around, near, far}));
}

TEST_F(PhysicsQueryTest, OverlapPointPrefersTheMostRecentlyEnabledOfNestedColliders) {
    Box({0, 0}, {4, 4});
    // Both boxes contain the probe point, so distance cannot decide between them and the later one
    // wins. The ray that starts inside both follows the same rule.
    Collider2D* inner = Box({0, 0}, {1, 1});
    EXPECT_EQ(physics.OverlapPoint({0.2f, 0.2f}), inner);
    EXPECT_EQ(physics.Raycast({0.2f, 0.2f}, kDown).collider, inner);
    EXPECT_EQ(physics.OverlapPoint({5, 5}), nullptr);
}

TEST_F(PhysicsQueryTest, ObjectOnALayerOutsideTheRangeIsNeverFound) {
    // The box covers the probe point, so only its layer number can keep it from being found, even
    // by a query that names no mask.
    Box({0, 0}, {1, 1}, 40);
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
}

TEST_F(PhysicsQueryTest, MalformedQueriesFindNothingAndWarn) {
    // A box at the origin gives well-formed queries there something to find, so the empty results
    // below come from refusing the input and not from an empty scene.
    Box({0, 0}, {1, 1});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    LogCapture log;
    EXPECT_FALSE(physics.Raycast({0, 0}, {0, 0}));
    EXPECT_FALSE(physics.Raycast({0, 0}, {nan, 1}));
    EXPECT_FALSE(physics.Raycast({0, 0}, kDown, -1));
    EXPECT_EQ(physics.OverlapCircle({0, 0}, -1), nullptr);
    EXPECT_EQ(physics.OverlapCircle({nan, 0}, 1), nullptr);
    EXPECT_EQ(physics.OverlapPoint({0, nan}), nullptr);
    // Six refused queries leave six warnings, one for each.
    EXPECT_EQ(log.Count(log::Level::Warning), 6);
    EXPECT_TRUE(log.Contains("towards (0, 0)"));
}

}  // namespace
}  // namespace engine
