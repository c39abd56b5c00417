/*
 * Tests the tween helpers that act on a transform, using a child object so that world and local
 * values can differ. Each test sets a pose, starts helpers through the manager, steps 1/30 s
 * frames and reads the transform back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/headless/harness.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

class TweenTransformTest : public ::testing::Test {
  protected:
    Harness harness;
    World& world = harness.world();
    TweenManager& tweens = world.Module<TweenManager>();
    GameObject* parent = world.CreateObject("Parent");
    GameObject* box = world.CreateObject("Box", parent);
    // Initialised from box, which itself needs parent, so these members must keep their order.
    Transform& transform = box->transform();
};

TEST_F(TweenTransformTest, RotationTurnsTheShortWayRound) {
    transform.SetRotation(10);
    tweens.RotateZ(transform, 350, 0.5f);
    float previous = transform.Rotation();
    for (int frame = 1; frame <= 15; ++frame) {
        harness.Frames(1);
        // A strictly falling angle on every frame rules out the long way, which would climb from
        // 10 to 350.
        EXPECT_LT(transform.Rotation(), previous) << "frame " << frame;
        previous = transform.Rotation();
    }
    EXPECT_FLOAT_EQ(transform.Rotation(), -10);  // 350° expressed a turn lower: 20° clockwise from 10°

    transform.SetLocalRotation(350);
    tweens.LocalRotateZ(transform, 10, 0.5f);
    harness.Frames(5);
    EXPECT_FLOAT_EQ(transform.LocalRotation(), 350 + 20.0f / 3);
    harness.Frames(10);
    // The result stays at 370 and is not wrapped to 10, since wrapping would make the angle jump
    // mid-turn.
    EXPECT_FLOAT_EQ(transform.LocalRotation(), 370);
}

TEST_F(TweenTransformTest, WorldRotationAccountsForTheParent) {
    parent->transform().SetRotation(90);
    tweens.RotateZ(transform, -260, 0.5f);  // world 90° to -260° (that is 100°): up by 10°
    harness.Frames(15);
    EXPECT_FLOAT_EQ(transform.Rotation(), 100);
    // The world angle of 100 less the parent's 90 leaves 10 for the child itself.
    EXPECT_FLOAT_EQ(transform.LocalRotation(), 10);
}

TEST_F(TweenTransformTest, RelativeRotationTurnsByTheWholeAmount) {
    tweens.RotateZ(transform, 360, 0.5f).SetRelative();
    harness.Frames(5);
    // A short-way turn of 360° would be no turn at all. A relative one keeps the full amount, so a
    // third of the time gives 120°.
    EXPECT_FLOAT_EQ(transform.Rotation(), 120);
    harness.Frames(10);
    EXPECT_FLOAT_EQ(transform.Rotation(), 360);
}

// Each helper changes only its own property: the untouched axes and properties keep their values.
TEST_F(TweenTransformTest, HelpersChangeOnlyTheirProperty) {
    struct Case {
        std::string name;
        std::function<void()> start;
        Vec2 worldPosition;
        Vec2 localScale;
    };
    // Moves the parent off the origin so that world and local helpers need different targets for
    // the same place: local {1, 5} is world {101, 5}.
    parent->transform().SetPosition({100, 0});
    const std::vector<Case> cases = {
        {"Move",
         [&] {
             tweens.Move(transform, {110, 20}, 0.5f);
         },
         {110, 20},
         {1, 1}},
        {"MoveX", [&] { tweens.MoveX(transform, 110, 0.5f); }, {110, 5}, {1, 1}},
        {"MoveY", [&] { tweens.MoveY(transform, 20, 0.5f); }, {101, 20}, {1, 1}},
        {"LocalMove",
         [&] {
             tweens.LocalMove(transform, {10, 20}, 0.5f);
         },
         {110, 20},
         {1, 1}},
        {"LocalMoveX", [&] { tweens.LocalMoveX(transform, 10, 0.5f); }, {110, 5}, {1, 1}},
        {"LocalMoveY", [&] { tweens.LocalMoveY(transform, 20, 0.5f); }, {101, 20}, {1, 1}},
        {"Scale", [&] { tweens.Scale(transform, 3, 0.5f); }, {101, 5}, {3, 3}},
        {"Scale2",
         [&] {
             tweens.Scale(transform, Vec2{2, 4}, 0.5f);
         },
         {101, 5},
         {2, 4}},
        {"ScaleX", [&] { tweens.ScaleX(transform, 3, 0.5f); }, {101, 5}, {3, 1}},
        {"ScaleY", [&] { tweens.ScaleY(transform, 3, 0.5f); }, {101, 5}, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same pose, so a property changed by an earlier case cannot
        // hide an error.
        transform.SetLocalPosition({1, 5});
        transform.SetLocalScale({1, 1});
        c.start();
        harness.Frames(15);
        EXPECT_EQ(transform.Position(), c.worldPosition);
        EXPECT_EQ(transform.LocalScale(), c.localScale);
        // A tween left over here would go on writing during the next case.
        EXPECT_EQ(tweens.ActiveCount(), 0u);
    }
}

TEST_F(TweenTransformTest, DestroyingTheParentEndsTheChildsTweens) {
    tweens.Move(transform, {5, 5}, 1.0f);
    harness.Frames(3);
    world.Destroy(parent);
    // Only 8 of the 30 frames have passed, so the tween ended because the child went with its
    // parent, not because it finished.
    harness.Frames(5);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine
