/*
 * Drives the UI motion components frame by frame in a headless engine and checks where an element
 * stands at the start, midway and at the end of a motion. A test builds an element on the
 * fixture's canvas, adds a component, sets its fields and usually runs one frame before calling
 * it, so that the component has started with those fields. Midway positions are compared with a
 * tolerance of about one frame, while end positions are read a little after the duration and must
 * match exactly. A second fixture repeats the main cases with reduced motion switched on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/headless/harness.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "game/core/accessibility.h"
#include "game/presentation/animate_ui.h"
#include "game/presentation/move_ui.h"
#include "game/presentation/ui_loop_animation.h"

namespace sarvoli {
namespace {

namespace ui = engine::ui_builder;
using engine::Vec2;

// The canvas is made in the constructor, before a test adds its elements. starts counts the
// onStartTween events of the movers a test makes through Mover, so a test can tell how often a
// motion was asked for.
class UiMotionTest : public ::testing::Test {
  protected:
    UiMotionTest() { canvas = ui::MakeCanvas(*harness.world().ActiveScene(), "Canvas"); }

    // An element whose layout position starts at the origin of its anchor.
    engine::GameObject* Element(const char* name = "Element") {
        return ui::Anchored(*canvas, name, {0.5f, 0.5f}, {}, {100, 50});
    }
    static Vec2 Position(engine::GameObject* object) {
        return object->GetComponent<engine::RectTransform>()->AnchoredPosition();
    }
    // The move is linear and lasts one second, so the expected position is the target times the
    // elapsed seconds: a target of 100 gives 50 after half a second.
    AnimateUI* Mover(engine::GameObject* object, Vec2 target, bool reverse = false) {
        auto* animate = object->AddComponent<AnimateUI>();
        animate->animType = AnimType::Move;
        animate->easeType = engine::Ease::Linear;
        animate->targetPos = target;
        animate->duration = 1;
        animate->reverse = reverse;
        animate->onStartTween.Subscribe([this] { ++starts; });
        return animate;
    }

    // A mover that plays whenever its element is enabled, already on the element's first enabling.
    AnimateUI* PlayingOnEnable(engine::GameObject* element, Vec2 target) {
        // With the element off, AddComponent cannot count as the first enabling. On an active
        // element that enabling would come while onEnable and the target still had their default
        // values, and the first play would be missed.
        element->SetActive(false);
        AnimateUI* animate = Mover(element, target);
        animate->onEnable = true;
        element->SetActive(true);
        return animate;
    }

    engine::Harness harness;
    engine::GameObject* canvas = nullptr;
    int starts = 0;
};

TEST_F(UiMotionTest, StartTweenMovesTheElementToItsTarget) {
    engine::GameObject* element = Element();
    AnimateUI* animate = Mover(element, {100, 0});
    harness.Frames(1);
    animate->StartTween();
    EXPECT_EQ(starts, 1);
    harness.Seconds(0.5);
    // The harness runs 30 frames a second, so 100 units in one second are about 3.3 a frame. A
    // tolerance of 4 lets the sample fall one frame early or late.
    EXPECT_NEAR(Position(element).x, 50, 4);
    // Together with the half second before, this makes 1.1 seconds, past the duration of 1, so the
    // element must now rest exactly on its target.
    harness.Seconds(0.6);
    EXPECT_EQ(Position(element), (Vec2{100, 0}));
}

TEST_F(UiMotionTest, StartTweenWhilePlayingOnlyRaisesItsEvent) {
    engine::GameObject* element = Element();
    AnimateUI* animate = Mover(element, {100, 0});
    harness.Frames(1);
    animate->StartTween();
    harness.Seconds(0.5);
    const Vec2 halfway = Position(element);
    animate->StartTween();
    EXPECT_EQ(starts, 2);
    harness.Frames(1);
    EXPECT_GT(Position(element).x, halfway.x);  // the motion goes on, not from the start
    // Had the second call restarted the motion, the element would be only about 63 units along by
    // now, after one frame and 0.6 seconds.
    harness.Seconds(0.6);
    EXPECT_EQ(Position(element), (Vec2{100, 0}));
}

TEST_F(UiMotionTest, WithReverseTheElementComesFromTheTargetBackToItself) {
    engine::GameObject* element = Element();
    AnimateUI* animate = Mover(element, {0, 200}, true);
    harness.Frames(1);
    animate->StartTween();
    harness.Frames(1);
    // One frame covers about 200 / 30 = 6.7 units, so y should be near 193. A value above 150
    // shows that the element was first put at the target and now travels back from it.
    EXPECT_GT(Position(element).y, 150);
    harness.Seconds(1.1);
    EXPECT_EQ(Position(element), (Vec2{0, 0}));
}

TEST_F(UiMotionTest, AnElementPlayingOnEnableReplaysFromTheBeginningEachTime) {
    engine::GameObject* element = Element();
    AnimateUI* animate = PlayingOnEnable(element, {100, 0});
    harness.Seconds(1.1);
    EXPECT_EQ(Position(element), (Vec2{100, 0}));
    EXPECT_TRUE(animate->replay);

    for (int time = 0; time < 2; ++time) {
        element->SetActive(false);
        harness.Frames(1);
        element->SetActive(true);
        // Read with no frame in between: enabling itself has to put the element back at its
        // beginning, or it would show for a moment at its old end.
        EXPECT_EQ(Position(element), (Vec2{0, 0}));
        harness.Seconds(0.5);
        EXPECT_NEAR(Position(element).x, 50, 4);
        harness.Seconds(0.6);
        EXPECT_EQ(Position(element), (Vec2{100, 0}));
    }
    // One start comes from the first enabling inside PlayingOnEnable and one from each of the two
    // passes of the loop.
    EXPECT_EQ(starts, 3);
}

TEST_F(UiMotionTest, DisappearBeforeAnyPlayDoesNothing) {
    engine::GameObject* element = Element();
    AnimateUI* animate = Mover(element, {100, 0});
    harness.Frames(1);
    animate->Disappear();
    // Longer than the one-second motion, so a playback or a hiding set off by Disappear would have
    // finished by now.
    harness.Seconds(1.5);
    EXPECT_TRUE(element->ActiveSelf());
    EXPECT_EQ(Position(element), (Vec2{0, 0}));
}

TEST_F(UiMotionTest, DisappearPlaysBackAndHidesButALaterReplayDoesNotHideAgain) {
    engine::GameObject* element = Element();
    AnimateUI* animate = PlayingOnEnable(element, {100, 0});
    harness.Seconds(1.1);
    animate->Disappear();
    harness.Seconds(0.5);
    // The element stays active while it plays back, otherwise the way out could not be seen. It is
    // switched off only when the motion has reached the beginning again.
    EXPECT_TRUE(element->ActiveSelf());
    EXPECT_NEAR(Position(element).x, 50, 4);
    harness.Seconds(0.6);
    EXPECT_FALSE(element->ActiveSelf());
    EXPECT_EQ(Position(element), (Vec2{0, 0}));

    // Hiding belongs to a single Disappear. If it stayed attached to the motion, the replay set
    // off here would end with the element switched off once more.
    element->SetActive(true);
    harness.Seconds(1.5);
    EXPECT_TRUE(element->ActiveSelf());
    EXPECT_EQ(Position(element), (Vec2{100, 0}));
}

TEST_F(UiMotionTest, RotateTakesTheShortWayRound) {
    engine::GameObject* element = Element();
    element->transform().SetLocalRotation(10);
    auto* animate = element->AddComponent<AnimateUI>();
    animate->animType = AnimType::Rotate;
    animate->easeType = engine::Ease::Linear;
    // From 10 to 350 the short way is 20 degrees backwards, with its middle at 0. The long way
    // would have its middle at 180.
    animate->targetRot = 350;
    animate->duration = 1;
    harness.Frames(1);
    animate->StartTween();
    harness.Seconds(0.5);
    EXPECT_NEAR(element->transform().LocalRotation(), 0, 1);  // turning back through 0, not forward by 340
    harness.Seconds(0.6);
    const float end = element->transform().LocalRotation();
    // The end may be stored as -10 or as 350, which are the same angle. Adding 360 before fmod
    // turns both into 350.
    EXPECT_NEAR(std::fmod(end + 360.0f, 360.0f), 350, 1e-3);
}

TEST_F(UiMotionTest, ScaleGrowsTheElementToItsTargetScale) {
    engine::GameObject* element = Element();
    element->transform().SetLocalScale({0, 0});
    auto* animate = element->AddComponent<AnimateUI>();
    animate->animType = AnimType::Scale;
    animate->targetScale = {1, 1};
    animate->duration = 0.4f;
    // Set after AddComponent and still obeyed, because the component looks at it when it starts in
    // a later frame and not while it is being added.
    animate->onStart = true;
    harness.Seconds(0.5);
    EXPECT_EQ(element->transform().LocalScale(), (Vec2{1, 1}));
}

TEST_F(UiMotionTest, MoveUiSlidesInFromItsOffsetAndASecondSlideStartsFromWhereItIs) {
    engine::GameObject* element = Element();
    element->GetComponent<engine::RectTransform>()->SetAnchoredPosition({10, 0});
    auto* move = element->AddComponent<MoveUI>();
    move->offsetPos = {0, -300};
    move->animDuration = 1;
    harness.Frames(1);
    // The first frame has recorded the layout position. This is where a slide comes to rest,
    // whatever position it begins from.
    EXPECT_EQ(move->startPos, (Vec2{10, 0}));
    move->StartMove();
    // StartMove places the element at once, without waiting for a frame: {10, 0} plus the offset
    // {0, -300}.
    EXPECT_EQ(Position(element), (Vec2{10, -300}));
    harness.Seconds(0.5);
    const Vec2 partway = Position(element);
    move->StartMove();
    // The offset is added to the current position this time, but the destination is still
    // startPos, so the slide ends at {10, 0} and not at partway.
    EXPECT_EQ(Position(element), (partway + Vec2{0, -300}));
    harness.Seconds(1.1);
    EXPECT_EQ(Position(element), (Vec2{10, 0}));
    move->RePosition();  // only for slides to an absolute position
    EXPECT_EQ(Position(element), (Vec2{10, 0}));
}

TEST_F(UiMotionTest, MoveUiToAnAbsolutePositionAndRePositionJumpsThere) {
    engine::GameObject* element = Element();
    auto* move = element->AddComponent<MoveUI>();
    move->moveToStartPos = false;
    // With moveToStartPos off, this is the destination itself and no longer a distance from
    // startPos.
    move->offsetPos = {200, 40};
    move->animDuration = 0.5f;
    harness.Frames(1);
    move->StartMove();
    harness.Seconds(0.6);
    EXPECT_EQ(Position(element), (Vec2{200, 40}));
    // Takes the element away from its end, so that the jump made by RePosition can be seen. It
    // happens inside the call, with no frame needed.
    element->GetComponent<engine::RectTransform>()->SetAnchoredPosition({});
    move->RePosition();
    EXPECT_EQ(Position(element), (Vec2{200, 40}));
}

TEST_F(UiMotionTest, LoopAnimationGoesOutAndBackForEver) {
    engine::GameObject* element = Element();
    auto* loop = element->AddComponent<UiLoopAnimation>();
    loop->animDir = AnimDir::X;
    loop->offset = 30;
    loop->easeType = engine::Ease::Linear;
    loop->stepDuration = 0.5f;
    harness.Frames(1);
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Fifteen frames are one step of 0.5 seconds. The element travels 30 units in a step, 2 a
        // frame, so a tolerance of 2.5 allows for one frame of drift but not for a drift that
        // grows with the cycles.
        harness.Frames(15);
        EXPECT_NEAR(Position(element).x, 30, 2.5) << cycle;
        EXPECT_EQ(Position(element).y, 0);
        harness.Frames(15);
        EXPECT_NEAR(Position(element).x, 0, 2.5) << cycle;
    }
    EXPECT_TRUE(loop->Loop().IsPlaying());
}

// With reduced motion every motion lands at its end in the frame it starts, and nothing loops.
class ReducedMotionTest : public UiMotionTest {
  protected:
    // The base constructor has already built the harness, so its settings exist here. They are
    // written before a test adds its first component, which therefore finds reduced motion already
    // chosen.
    ReducedMotionTest() {
        Accessibility choices;
        choices.reducedMotion = true;
        choices.Write(harness.world().application().Settings());
    }
};

TEST_F(ReducedMotionTest, AnimateUiLandsAtItsTargetInOneFrameAndDisappearsAtOnce) {
    engine::GameObject* element = Element();
    AnimateUI* animate = Mover(element, {100, 0});
    harness.Frames(1);
    animate->StartTween();
    harness.Frames(1);
    EXPECT_EQ(Position(element), (Vec2{100, 0}));
    EXPECT_EQ(starts, 1) << "whoever waits for the motion's start still hears of it";
    // Disappear needs an earlier play, here the one that has just landed. Without it the call
    // would do nothing and the element would stay active.
    animate->Disappear();
    harness.Frames(1);
    EXPECT_FALSE(element->ActiveSelf());
}

TEST_F(ReducedMotionTest, APoppingElementHasItsFullSizeAtOnce) {
    engine::GameObject* element = Element();
    element->transform().SetLocalScale({0, 0});
    auto* animate = element->AddComponent<AnimateUI>();
    animate->animType = AnimType::Scale;
    // OutBack runs past its target before settling, so an exact {1, 1} after one frame shows that
    // the curve was skipped. The target scale is left at its default.
    animate->easeType = engine::Ease::OutBack;
    animate->onStart = true;
    harness.Frames(1);
    EXPECT_EQ(element->transform().LocalScale(), (Vec2{1, 1}));
}

TEST_F(ReducedMotionTest, MoveUiAppearsInPlaceWithoutSliding) {
    engine::GameObject* element = Element();
    auto* move = element->AddComponent<MoveUI>();
    move->offsetPos = {0, -300};
    harness.Frames(1);
    move->StartMove();
    harness.Frames(1);
    EXPECT_EQ(Position(element), (Vec2{0, 0}));
}

TEST_F(ReducedMotionTest, LoopAnimationStaysStill) {
    engine::GameObject* element = Element();
    element->AddComponent<UiLoopAnimation>()->offset = 30;
    harness.Seconds(1);
    EXPECT_EQ(Position(element), (Vec2{0, 0}));
}

}  // namespace
}  // namespace sarvoli
