/*
 * Drives an animator frame by frame in a headless world and checks which state it is in, how far
 * along it is and what it reports. States are built by a helper whose frame callback notes each
 * pose, and a listener notes the names of finished states, so the tests read results from those
 * two lists as well as from the animator. Normalized time is elapsed time over the state's length:
 * it runs past 1 in a held state and wraps in a looping one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/headless/harness.h"
#include "engine/render/animator.h"

namespace engine {
namespace {

// Headless frames are 1/30 s.
constexpr int kFramesPerSecond = 30;

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        animator = harness.world().CreateObject("Animated")->AddComponent<Animator>();
        animator->onStateFinished.Subscribe([this](const std::string& name) { finished.push_back(name); });
    }

    // A state whose pose records the normalized times it was given.
    Animator::State Recorded(std::string name, double length, bool loop = false, std::string next = {}) {
        Animator::State state;
        state.name = name;
        state.length = length;
        state.loop = loop;
        state.next = std::move(next);
        // The callback outlives this call, so it keeps its own copy of the name; that is why name
        // is copied above and not moved.
        state.onFrame = [this, name](float t) { poses.push_back({name, t}); };
        return state;
    }

    struct Pose {
        std::string state;
        float time;
    };

    Harness harness;
    Animator* animator = nullptr;
    std::vector<std::string> finished;
    std::vector<Pose> poses;
};

TEST_F(AnimatorTest, AHeldStatePassesOneAndStaysWithItsLastPose) {
    animator->AddState(Recorded("Pop", 0.5));
    // 14 frames are 0.467 s, or 0.93 of the half-second state, so it is one frame short of its
    // end.
    harness.Frames(kFramesPerSecond / 2 - 1);
    EXPECT_LT(animator->NormalizedTime(), 1);
    EXPECT_TRUE(finished.empty());

    harness.Frames(1);
    // The 15th frame lands on the end itself, and summed frame times may fall a hair short of 1.
    EXPECT_GE(animator->NormalizedTime(), 1 - 1e-9);
    EXPECT_EQ(finished, std::vector<std::string>{"Pop"});
    EXPECT_FLOAT_EQ(poses.back().time, 1);

    const std::size_t posesAtEnd = poses.size();
    // Another second adds two lengths of 0.5 s and takes the time to about 3, with no second
    // finish.
    harness.Frames(kFramesPerSecond);
    EXPECT_EQ(animator->CurrentStateName(), "Pop");
    EXPECT_GT(animator->NormalizedTime(), 2.9);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(poses.size(), posesAtEnd);  // the end pose is not reapplied, so others may change it
}

TEST_F(AnimatorTest, PosesFollowScaledTimeAndSpeed) {
    animator->AddState(Recorded("Grow", 1));
    harness.Frames(3);
    EXPECT_NEAR(animator->NormalizedTime(), 0.1, 1e-9);
    EXPECT_NEAR(poses.back().time, 0.1f, 1e-6);
    // Speed scales only what is still to come: 0.1 so far plus three frames at double speed, 0.2,
    // makes 0.3.
    animator->speed = 2;
    harness.Frames(3);
    EXPECT_NEAR(animator->NormalizedTime(), 0.3, 1e-9);
}

TEST_F(AnimatorTest, LoopingStatesWrapWithoutFinishing) {
    animator->AddState(Recorded("Wiggle", 1, true));
    // 45 frames are one and a half lengths, so the time wraps once and stands at 0.5.
    harness.Frames(kFramesPerSecond + kFramesPerSecond / 2);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5, 1e-6);
    EXPECT_EQ(animator->CurrentStateName(), "Wiggle");
    EXPECT_TRUE(finished.empty());
    for (const Pose& pose : poses) {
        EXPECT_GE(pose.time, 0);
        // The pose has to stay below 1, since the end of one round is already the start, 0, of the
        // next.
        EXPECT_LT(pose.time, 1);
    }
}

TEST_F(AnimatorTest, TriggersSwitchStatesAndAreUsedUp) {
    animator->AddState(Recorded("Idle", 1, true));
    animator->AddState(Recorded("Happy", 1, true));
    animator->AddState(Recorded("Angry", 1, true));
    animator->AddTransition("Idle", "cheer", "Happy");
    animator->AddTransition(std::string(Animator::kAnyState), "anger", "Angry");
    harness.Frames(2);

    animator->SetTrigger("cheer");
    harness.Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Happy");
    // The frame that takes the transition also moves the new state on, so Happy is one frame in
    // rather than at 0.
    EXPECT_NEAR(animator->NormalizedTime(), 1.0 / kFramesPerSecond, 1e-6);
    EXPECT_FALSE(animator->IsTriggerSet("cheer"));

    // No transition leaves Happy on "cheer": the trigger waits.
    animator->SetTrigger("cheer");
    harness.Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Happy");
    EXPECT_TRUE(animator->IsTriggerSet("cheer"));
    animator->ResetTrigger("cheer");
    EXPECT_FALSE(animator->IsTriggerSet("cheer"));

    animator->SetTrigger("anger");
    // Happy has no transition of its own for this trigger; the one from kAnyState applies.
    harness.Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Angry");
}

TEST_F(AnimatorTest, ATriggerSetInUpdateActsInTheSameFrame) {
    struct Cheerer : Component {
        Animator* target = nullptr;
        void Update() override { target->SetTrigger("go"); }
    };
    animator->AddState(Recorded("A", 1, true));
    animator->AddState(Recorded("B", 1, true));
    animator->AddTransition("A", "go", "B");
    // Added after the animator, so its Update would come later in the frame.
    harness.world().CreateObject("Cheerer")->AddComponent<Cheerer>()->target = animator;
    // One frame is enough only if the animator looks at its triggers after the Update calls of
    // that frame, not during its own turn among them.
    harness.Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "B");
}

TEST_F(AnimatorTest, AFinishedStateMovesOnAndCarriesTheTimePastItsEnd) {
    animator->AddState(Recorded("Appear", 0.1, false, "Idle"));
    animator->AddState(Recorded("Idle", 1, true));
    // Appear takes three frames and the rest goes to Idle. The sum is the same if rounding moves
    // the end of Appear to the fourth frame, because the time left over is passed on.
    harness.Frames(4);  // 0.1333 s: 0.0333 s into Idle
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_NEAR(animator->NormalizedTime(), 1.0 / 30, 1e-6);
    EXPECT_EQ(finished, std::vector<std::string>{"Appear"});
}

TEST_F(AnimatorTest, AListenerThatPlaysAStateOverridesTheNextState) {
    animator->AddState(Recorded("Appear", 0.1, false, "Idle"));
    animator->AddState(Recorded("Idle", 1, true));
    animator->AddState(Recorded("Leave", 1));
    // This listener runs beside the fixture's own, while the finish is being reported, and its
    // Play has to win over the move to Idle that Appear asks for.
    animator->onStateFinished.Subscribe([this](const std::string&) { animator->Play("Leave"); });
    harness.Frames(4);
    EXPECT_EQ(animator->CurrentStateName(), "Leave");
}

TEST_F(AnimatorTest, PlayEntersAtOnceAndUnknownStatesAreReported) {
    animator->AddState(Recorded("Idle", 1));
    animator->AddState(Recorded("Spin", 2));
    // Starts on layer 0, a quarter of the way in. No frame is run, so the state and its pose have
    // to be set by Play itself.
    animator->Play("Spin", 0, 0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Spin");
    EXPECT_DOUBLE_EQ(animator->NormalizedTime(), 0.25);
    EXPECT_FLOAT_EQ(poses.back().time, 0.25f);

    LogCapture log;
    animator->Play("Missing");
    // Idle exists, but on layer 0; names are looked up per layer. Neither failed call disturbs
    // Spin.
    animator->Play("Idle", 3);
    EXPECT_TRUE(log.Contains(log::Level::Warning, "no state 'Missing' on layer 0"));
    EXPECT_TRUE(log.Contains(log::Level::Warning, "no state 'Idle' on layer 3"));
    EXPECT_EQ(animator->CurrentStateName(), "Spin");
}

TEST_F(AnimatorTest, LayersPlayIndependently) {
    animator->AddState(Recorded("Walk", 1, true));
    animator->AddState(Recorded("Blink", 0.1), 1);
    harness.Frames(6);
    // After 0.2 s Walk is a fifth of the way through, while Blink, 0.1 s long, is over and held.
    EXPECT_NEAR(animator->NormalizedTime(0), 0.2, 1e-6);
    EXPECT_EQ(animator->CurrentStateName(1), "Blink");
    EXPECT_GE(animator->NormalizedTime(1), 1);
    // Asking about a layer that was never filled gives an empty name.
    EXPECT_EQ(animator->CurrentStateName(2), "");
}

TEST_F(AnimatorTest, TimeScaleZeroStopsAnimatorsAndTheirTriggers) {
    animator->AddState(Recorded("Idle", 1, true));
    animator->AddState(Recorded("Happy", 1, true));
    animator->AddTransition("Idle", "cheer", "Happy");
    harness.Frames(3);
    const double before = animator->NormalizedTime();
    const std::size_t posesBefore = poses.size();

    harness.world().time().timeScale = 0;
    // A trigger set while time stands still is kept, and acts in the first frame after time runs
    // again.
    animator->SetTrigger("cheer");
    harness.Frames(10);
    EXPECT_EQ(animator->NormalizedTime(), before);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(poses.size(), posesBefore);

    harness.world().time().timeScale = 1;
    harness.Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Happy");
}

TEST_F(AnimatorTest, DisabledAnimatorsStandStill) {
    animator->AddState(Recorded("Idle", 1, true));
    animator->SetEnabled(false);
    harness.Frames(5);
    EXPECT_EQ(animator->NormalizedTime(), 0);
    animator->SetEnabled(true);
    harness.Frames(3);
    // The five disabled frames are not made up for: only the three since then count, 3/30 = 0.1.
    EXPECT_NEAR(animator->NormalizedTime(), 0.1, 1e-6);
}

TEST_F(AnimatorTest, ZeroLengthChainsCannotHangAFrame) {
    animator->AddState(Recorded("Ping", 0, false, "Pong"));
    animator->AddState(Recorded("Pong", 0, false, "Ping"));
    // Each state ends the moment it starts and leads to the other, so no time is used up and a
    // frame could go round forever. The check allows at most 16 finishes in the frame.
    harness.Frames(1);
    EXPECT_FALSE(finished.empty());
    EXPECT_LE(finished.size(), 16u);
}

TEST_F(AnimatorTest, BadDefinitionsAreReported) {
    LogCapture log;
    animator->AddState(Recorded("Idle", 1));
    // The name is already taken on layer 0, so this is reported, as are the negative layer and the
    // trigger to a missing state below.
    animator->AddState(Recorded("Idle", 2));
    animator->AddState(Recorded("Below", 1), -1);
    animator->AddTransition("Idle", "go", "Nowhere");
    animator->SetTrigger("go");
    harness.Frames(1);
    EXPECT_TRUE(log.Contains(log::Level::Error, "state 'Idle' already exists on layer 0"));
    EXPECT_TRUE(log.Contains(log::Level::Error, "layer -1 for state 'Below'"));
    EXPECT_TRUE(log.Contains(log::Level::Warning, "trigger 'go' leads to missing state 'Nowhere'"));
    // A transition whose target is missing leaves the current state in place.
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

}  // namespace
}  // namespace engine
