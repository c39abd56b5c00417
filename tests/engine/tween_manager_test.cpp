/*
 * Runs tweens in a headless world and checks the values they write, their callbacks and the state
 * their handles report. A test typically creates a tween on the fixture's box, steps the harness a
 * counted number of frames and compares the result with a hand-computed value. A frame lasts 1/30
 * s, so the common 0.5 s tween takes 15 frames and five frames are a third of it. Callback
 * counters and handles are captured by reference, so they are declared before the tweens that use
 * them.
 */
#include "engine/tween/tween_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/headless/harness.h"

namespace engine {
namespace {

// A component with a colour and a plain number, tweened through member functions and lambdas.
class Tinted : public Component {
  public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float level = 0;
    // Counts setter calls, which shows whether a tween still writes after its target is gone.
    int writes = 0;

  private:
    Color color_ = Color::White;
};

class TweenManagerTest : public ::testing::Test {
  protected:
    float X() const { return box->transform().Position().x; }

    // Many tests drop the returned handle; the tween runs on regardless, because the handle does
    // not keep it alive.
    Tween MoveX(float endX, float seconds) { return tweens.MoveX(box->transform(), endX, seconds); }

    // Members are initialised in declaration order, and world, tweens and box each depend on the
    // ones above them, so the harness must stay first.
    Harness harness;
    World& world = harness.world();
    TweenManager& tweens = world.Module<TweenManager>();
    GameObject* box = world.CreateObject("Box");
    std::vector<std::string> journal;
};

TEST_F(TweenManagerTest, LinearMoveHasExactValuesEveryFrame) {
    const Tween move = tweens.Move(box->transform(), {10, -5}, 1.0f);
    // Stops at frame 29, since the tween completes on frame 30 and IsPlaying would then be false.
    for (int frame = 1; frame < 30; ++frame) {
        harness.Frames(1);
        const Vec2 position = box->transform().Position();
        EXPECT_FLOAT_EQ(position.x, 10.0f * frame / 30) << "frame " << frame;
        EXPECT_FLOAT_EQ(position.y, -5.0f * frame / 30) << "frame " << frame;
        EXPECT_TRUE(move.IsPlaying());
    }
    harness.Frames(1);
    EXPECT_EQ(box->transform().Position(), (Vec2{10, -5}));
    EXPECT_TRUE(move.IsComplete());
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    // More frames after completion show that the finished tween neither overshoots nor moves the
    // box again.
    harness.Frames(3);
    EXPECT_EQ(box->transform().Position(), (Vec2{10, -5}));
}

TEST_F(TweenManagerTest, StartValueIsReadWhenTheTweenFirstPlays) {
    MoveX(10, 0.5f);
    box->transform().SetPosition({4, 0});  // after creation, before the first tween pass
    harness.Frames(15);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_EQ(tweens.ActiveCount(), 0u);

    MoveX(0, 0.5f).SetDelay(0.5f);
    harness.Frames(10);
    box->transform().SetPosition({6, 0});  // during the delay: the start is not read yet
    // The first five frames use up the 15-frame delay and the other five play a third of the way
    // from 6 to 0, giving 4. A start read at creation, when X was 10, would give about 6.67.
    harness.Frames(5 + 5);
    EXPECT_FLOAT_EQ(X(), 4);
}

TEST_F(TweenManagerTest, DelayHoldsTheTweenAndLeftoverTimeCarriesOn) {
    int starts = 0;
    const Tween move = MoveX(3, 0.5f).SetDelay(0.25f).OnStart([&] { ++starts; });
    harness.Frames(7);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(starts, 0);
    harness.Frames(1);  // 8/30 s: 1/120 s past the delay
    // 8/30 s less the 0.25 s delay leaves 1/60 s of play, so X is 0.1. Dropping the leftover would
    // keep X at 0 for this frame.
    EXPECT_NEAR(X(), 3 * (8.0 / 30 - 0.25) / 0.5, 1e-5);
    EXPECT_EQ(starts, 1);
    harness.Frames(7);
    EXPECT_NEAR(X(), 3 * (15.0 / 30 - 0.25) / 0.5, 1e-5);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenManagerTest, PlayingBackwardFromTheEndReachesTheStartAndCompletes) {
    int completions = 0;
    // Auto-kill is turned off so that the tween survives its completion and can be played back.
    Tween move = MoveX(3, 0.5f).SetAutoKill(false).OnComplete([&] { ++completions; });
    harness.Frames(15);
    EXPECT_FLOAT_EQ(X(), 3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(move.IsComplete());
    EXPECT_FALSE(move.IsPlaying());

    move.PlayBackward();
    harness.Frames(5);
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_FALSE(move.IsComplete());
    harness.Frames(10);
    EXPECT_EQ(X(), 0);
    // Arriving at the start while playing backward counts as a completion too, so the callback
    // runs a second time.
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_TRUE(move.IsActive());
    harness.Frames(5);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenManagerTest, PlayingBackwardBeforeStartingDoesNothing) {
    int completions = 0;
    Tween move = MoveX(3, 0.5f).OnComplete([&] { ++completions; });
    // The tween is still at time 0, so there is nothing to play back. It must not count as having
    // arrived at the start, or it would complete and be killed before PlayForward.
    move.PlayBackward();
    harness.Frames(5);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(completions, 0);
    move.PlayForward();
    harness.Frames(15);
    EXPECT_FLOAT_EQ(X(), 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, RestartReplaysFromTheRecordedStart) {
    int completions = 0;
    box->transform().SetPosition({1, 0});
    Tween move = MoveX(4, 0.5f).SetAutoKill(false).OnComplete([&] { ++completions; });
    harness.Frames(15);
    EXPECT_FLOAT_EQ(X(), 4);

    box->transform().SetPosition({100, 0});  // not read again by the replay
    move.Restart();
    // Restart writes the recorded start at once, without waiting for a frame.
    EXPECT_EQ(X(), 1);
    harness.Frames(5);
    EXPECT_FLOAT_EQ(X(), 2);
    harness.Frames(10);
    EXPECT_FLOAT_EQ(X(), 4);
    EXPECT_EQ(completions, 2);

    // Rewind also goes back to the start but leaves the tween stopped there, unlike Restart.
    move.Rewind();
    EXPECT_EQ(X(), 1);
    harness.Frames(5);
    EXPECT_EQ(X(), 1);
    EXPECT_FALSE(move.IsPlaying());
}

TEST_F(TweenManagerTest, PauseHoldsAndPlayResumes) {
    Tween move = MoveX(3, 0.5f);
    harness.Frames(5);
    move.Pause();
    // Time spent paused is not made up later: five frames before the pause and five after it give
    // 10/15 of 3, which is 2.
    harness.Frames(20);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_TRUE(move.IsActive());
    move.Play();
    harness.Frames(5);
    EXPECT_FLOAT_EQ(X(), 2);
}

// Expected X values for a move from 0 to 3 that runs two loops of 15 frames, sampled at four
// moments.
struct LoopCase {
    LoopType type;
    float atHalfLoop;  // after 10 frames: two thirds into the first loop
    float atFirstEnd;  // after 15 frames: the end of the first loop
    float intoSecond;  // after 20 frames: a third into the second loop
    float atEnd;       // after 30 frames
};

class TweenLoopTest : public TweenManagerTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, TwoLoopsFollowTheLoopType) {
    const LoopCase& c = GetParam();
    int completions = 0;
    MoveX(3, 0.5f).SetLoops(2, c.type).OnComplete([&] { ++completions; });
    harness.Frames(10);
    EXPECT_FLOAT_EQ(X(), c.atHalfLoop);
    harness.Frames(5);
    // Exactly on the boundary the tween shows the end of the loop just finished, not the start of
    // the next, so even Restart gives 3 here rather than 0.
    EXPECT_FLOAT_EQ(X(), c.atFirstEnd);
    harness.Frames(5);
    // A third into the second loop, Restart is at 0 + 1, Yoyo at 3 - 1 and Incremental at 3 + 1.
    EXPECT_FLOAT_EQ(X(), c.intoSecond);
    // Completion belongs to the whole play, so the end of the first loop does not run the
    // callback.
    EXPECT_EQ(completions, 0);
    harness.Frames(10);
    EXPECT_FLOAT_EQ(X(), c.atEnd);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(LoopTypes, TweenLoopTest,
                         ::testing::Values(LoopCase{LoopType::Restart, 2, 3, 1, 3},
                                           LoopCase{LoopType::Yoyo, 2, 3, 2, 0},
                                           LoopCase{LoopType::Incremental, 2, 3, 4, 6}));

TEST_F(TweenManagerTest, EndlessYoyoKeepsGoingUntilKilled) {
    int completions = 0;
    int kills = 0;
    Tween move = MoveX(3, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; }).OnKill([&] {
        ++kills;
    });
    // Passing true asks for the length with loops included, which is infinite here.
    EXPECT_TRUE(std::isinf(move.Duration(true)));
    harness.Frames(15 * 9);  // nine loops: ends on the way out
    EXPECT_FLOAT_EQ(X(), 3);
    harness.Frames(5);
    EXPECT_FLOAT_EQ(X(), 2);
    // With an endless tween the percentage covers the current loop, 5/15, because a share of an
    // infinite length would say nothing.
    EXPECT_NEAR(move.ElapsedPercentage(), 1.0f / 3, 1e-5f);
    EXPECT_TRUE(move.IsPlaying());
    EXPECT_EQ(completions, 0);
    move.Kill();
    EXPECT_EQ(kills, 1);
    // A plain kill leaves the box where it was, with no jump to either end.
    harness.Frames(5);
    EXPECT_FLOAT_EQ(X(), 2);
}

TEST_F(TweenManagerTest, OneFrameCarriesLeftoverTimeAcrossShortLoops) {
    // 1/30 s covers 3⅓ loops of 0.01 s: each loop adds 1.
    MoveX(1, 0.01f).SetLoops(10, LoopType::Incremental);
    harness.Frames(1);
    // Three whole loops add 3 and a third of the fourth adds 0.333.
    EXPECT_NEAR(X(), 10.0f / 3, 1e-4f);
    // Three frames make 0.1 s, exactly ten loops, so the tween ends at 10.
    harness.Frames(2);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, TimeScaleZeroStopsScaledTweensAndUnscaledOnesRunOn) {
    GameObject* other = world.CreateObject("Other");
    MoveX(3, 0.5f);
    // SetUpdate(true) makes this tween ignore the world's time scale.
    tweens.MoveX(other->transform(), 3, 0.5f).SetUpdate(true);
    harness.Frames(5);
    world.time().timeScale = 0;
    harness.Frames(10);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_FLOAT_EQ(other->transform().Position().x, 3);
    world.time().timeScale = 2;
    // At double speed five frames count as ten, which together with the first five complete the
    // 15.
    harness.Frames(5);
    EXPECT_FLOAT_EQ(X(), 3);
}

TEST_F(TweenManagerTest, KillTargetKillsOnlyThatObjectsTweens) {
    GameObject* other = world.CreateObject("Other");
    int kills = 0;
    MoveX(3, 0.5f).OnKill([&] { ++kills; });
    tweens.ScaleX(box->transform(), 2, 0.5f);
    tweens.MoveX(other->transform(), 3, 0.5f);
    harness.Frames(5);
    // The count covers both tweens on the box, although only the move has a kill callback.
    EXPECT_EQ(tweens.KillTarget(box), 2);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    harness.Frames(10);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_FLOAT_EQ(other->transform().Position().x, 3);
    EXPECT_EQ(tweens.KillTarget(box), 0);
    EXPECT_EQ(tweens.KillTarget(nullptr), 0);
}

TEST_F(TweenManagerTest, KillTargetWithCompleteJumpsToTheEnds) {
    int completions = 0;
    MoveX(3, 0.5f).OnComplete([&] { ++completions; });
    // Turning auto-kill off does not protect a tween from an explicit kill: it is completed and
    // removed like the other.
    tweens.ScaleX(box->transform(), 2, 0.5f).SetAutoKill(false);
    harness.Frames(5);
    EXPECT_EQ(tweens.KillTarget(box, true), 2);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(box->transform().LocalScale().x, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, DestroyedTargetsTweensDieQuietly) {
    auto* tinted = box->AddComponent<Tinted>();
    int callbacks = 0;
    // The getter and setter hold a raw pointer to the component. Passing the component as target
    // as well ties the tween to its lifetime, so neither is called once it is gone.
    tweens
        .To(
            tinted, [tinted] { return tinted->level; },
            [tinted](float value) {
                tinted->level = value;
                ++tinted->writes;
            },
            1.0f, 1.0f)
        .OnComplete([&] { ++callbacks; })
        .OnKill([&] { ++callbacks; });
    Tween move = MoveX(3, 1.0f);
    harness.Frames(5);
    EXPECT_EQ(tinted->writes, 5);
    world.Destroy(box);
    harness.Frames(1);  // destruction happens at the end of this frame
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    harness.Frames(40);
    EXPECT_FALSE(move.IsActive());
    // Calls on a handle whose tween has died must do nothing, not revive it or run its callbacks.
    move.Restart();
    move.Complete();
    // The counter is shared by the complete and kill callbacks, so zero proves that destruction
    // ran neither.
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenManagerTest, ZeroDurationJumpsToTheEndWithoutNaN) {
    int completions = 0;
    Tween jump = MoveX(3, 0).SetAutoKill(false).OnComplete([&] { ++completions; });
    EXPECT_EQ(jump.Duration(), 0);
    harness.Frames(1);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(completions, 1);
    // Elapsed time over duration would be 0/0 here, so the result must come from which end the
    // tween is at: 1 at the end, 0 after playing back.
    EXPECT_EQ(jump.ElapsedPercentage(), 1);
    jump.PlayBackward();
    harness.Frames(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(jump.ElapsedPercentage(), 0);

    // Looping a zero-length tween cannot repeat it: it plays once.
    tweens.MoveY(box->transform(), 2, 0).SetLoops(-1).OnComplete([&] { ++completions; });
    harness.Frames(1);
    EXPECT_EQ(box->transform().Position().y, 2);
    EXPECT_EQ(completions, 3);

    // Complete works before the first frame, so the end value is written without any pass.
    tweens.ScaleX(box->transform(), 4, 0).Complete();
    EXPECT_EQ(box->transform().LocalScale().x, 4);
}

TEST_F(TweenManagerTest, CompleteJumpsToTheEndAndRunsCallbacks) {
    std::vector<std::string> order;
    Tween move = MoveX(3, 0.5f)
                     .OnStart([&] { order.push_back("start"); })
                     .OnComplete([&] { order.push_back("complete"); })
                     .OnKill([&] { order.push_back("kill"); });
    // The tween has not played yet, so the jump must still run the start callback before the
    // completion one. Auto-kill then adds the kill.
    move.GoToEnd();
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(move.IsActive());

    Tween kept = MoveX(5, 0.5f).SetAutoKill(false).OnComplete([&] { order.push_back("kept"); });
    // Kill(true) completes first and then kills, even with auto-kill off.
    kept.Kill(true);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(order.back(), "kept");
    EXPECT_FALSE(kept.IsActive());
}

TEST_F(TweenManagerTest, TweensMadeInCallbacksStartInTheNextFrame) {
    Tween second;
    MoveX(3, 0.5f).OnComplete([&] { second = tweens.MoveY(box->transform(), 1, 0.5f); });
    harness.Frames(15);
    EXPECT_TRUE(second.IsActive());
    // Advancing the new tween in the pass that created it would already have moved Y by 1/15.
    EXPECT_EQ(box->transform().Position().y, 0);
    harness.Frames(1);
    EXPECT_FLOAT_EQ(box->transform().Position().y, 1.0f / 15);
}

TEST_F(TweenManagerTest, CallbacksMayKillTweensDuringThePass) {
    GameObject* other = world.CreateObject("Other");
    Tween later;
    int updates = 0;
    MoveX(3, 0.5f).OnUpdate([&] {
        if (++updates == 2) {
            // This callback runs in the middle of the manager's pass and kills a tween still
            // waiting its turn, then the tween that is calling it, then adds a new one. The pass
            // has to cope with all three while it walks its tweens.
            later.Kill();
            tweens.KillTarget(box);
            // Created after KillTarget, so it is not caught by it and is the one tween left
            // active.
            tweens.MoveY(box->transform(), 9, 0.5f);
        }
    });
    later = tweens.MoveX(other->transform(), 3, 0.5f);
    harness.Frames(2);
    EXPECT_FLOAT_EQ(other->transform().Position().x, 0.2f);  // killed before its turn in the second pass
    // The second frame's value was written before OnUpdate ran, so X is 2/15 of 3 even though the
    // callback killed the tween.
    EXPECT_FLOAT_EQ(X(), 0.4f);
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    harness.Frames(1);
    EXPECT_FLOAT_EQ(box->transform().Position().y, 0.6f);
    EXPECT_EQ(tweens.KillAll(), 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, RelativeTweensEndAtTheStartPlusTheChange) {
    box->transform().SetPosition({1, 0});
    // The 2 is a change, not a position, so the move ends at 1 + 2 = 3.
    MoveX(2, 0.5f).SetRelative();
    harness.Frames(15);
    EXPECT_FLOAT_EQ(X(), 3);
}

TEST_F(TweenManagerTest, FromTweensJumpToTheirGivenValueAtOnce) {
    box->transform().SetPosition({3, 0});
    // From swaps the roles: 7 becomes the start and the current 3 becomes the end.
    MoveX(7, 0.5f).SetDelay(0.5f).From();
    EXPECT_EQ(X(), 7);  // already, and all through the delay
    harness.Frames(15);
    EXPECT_EQ(X(), 7);
    harness.Frames(1);
    EXPECT_FLOAT_EQ(X(), 7 - 4.0f / 15);
    harness.Frames(14);
    EXPECT_FLOAT_EQ(X(), 3);

    // From(true) takes the value relative to the current one: the scale starts at 1 - 1 = 0 and
    // returns to 1.
    tweens.ScaleY(box->transform(), -1, 0.5f).From(true);
    EXPECT_EQ(box->transform().LocalScale().y, 0);
    harness.Frames(15);
    EXPECT_EQ(box->transform().LocalScale().y, 1);
}

TEST_F(TweenManagerTest, RestartFromTheCompletionCallbackReplaysInsteadOfKilling) {
    int plays = 0;
    Tween move;
    // The lambda refers to the variable move, which holds the handle by the time the callback
    // runs.
    move = MoveX(3, 0.5f).OnComplete([&] {
        if (++plays < 3) {
            // Auto-kill is on, so a restart here has to cancel the kill due after the callback.
            // Completions fall on frames 15, 30 and 45, and the third lets the tween die.
            move.Restart();
        }
    });
    harness.Frames(20);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_TRUE(move.IsPlaying());
    harness.Frames(25);
    EXPECT_EQ(plays, 3);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenManagerTest, EaseShapesTheWay) {
    MoveX(4, 0.5f).SetEase(Ease::OutQuad);
    harness.Frames(5);  // a third of the way in time, OutQuad gives 5/9
    EXPECT_FLOAT_EQ(X(), 4 * 5.0f / 9);
}

TEST_F(TweenManagerTest, MemberPropertyTweenKeepsColourChannelsInRange) {
    auto* tinted = box->AddComponent<Tinted>();
    tinted->SetColor(Color::Black);
    // OutBack overshoots its end, which would push red above 1 on its way there, so the written
    // channels must be clamped.
    tweens.To(*tinted, &Tinted::GetColor, &Tinted::SetColor, Color{1, 0.5f, 0, 0}, 0.5f)
        .SetEase(Ease::OutBack);
    for (int frame = 0; frame < 15; ++frame) {
        harness.Frames(1);
        const Color c = tinted->GetColor();
        for (float channel : {c.r, c.g, c.b, c.a}) {
            EXPECT_GE(channel, 0);
            EXPECT_LE(channel, 1);
        }
    }
    EXPECT_EQ(tinted->GetColor(), (Color{1, 0.5f, 0, 0}));
}

TEST_F(TweenManagerTest, EmptyHandlesAreInert) {
    Tween empty;
    // Setters on an empty handle still return something to chain on, so callers need not check
    // first.
    empty.SetEase(Ease::InQuad).SetLoops(3).OnComplete([] { FAIL(); });
    empty.Play();
    empty.PlayBackward();
    empty.Restart();
    empty.Complete();
    empty.Kill(true);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_FALSE(empty.IsComplete());
    EXPECT_EQ(empty.ElapsedPercentage(), 0);
    EXPECT_EQ(empty.Duration(), 0);

    LogCapture log;
    // A tween without a target is refused with a warning and an empty handle, not started.
    const Tween orphan = tweens.To(
        nullptr, [] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_TRUE(log.Contains(log::Level::Warning, "target"));
    // Calling an empty std::function throws, so a missing getter has to be caught at creation
    // rather than on the first frame.
    const Tween broken = tweens.To(
        box, std::function<float()>(), [](float) {}, 1.0f, 1.0f);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, BadTimesAreRepairedWithWarnings) {
    LogCapture log;
    MoveX(3, -1).SetDelay(std::nanf("")).SetLoops(0);
    // One warning each for the negative duration, the NaN delay and the zero loop count.
    EXPECT_EQ(log.Count(log::Level::Warning), 3);
    harness.Frames(1);
    // Arriving after one frame shows the repaired values: no duration, no delay and at least one
    // loop.
    EXPECT_EQ(X(), 3);
}

TEST_F(TweenManagerTest, ProgressAndDurationReportTheWholePlay) {
    Tween move = MoveX(3, 0.5f).SetLoops(3);
    EXPECT_EQ(move.Duration(), 0.5f);
    EXPECT_EQ(move.Duration(true), 1.5f);
    harness.Frames(15);
    // One loop of three is done, so 0.5 s of 1.5 s gives a third.
    EXPECT_NEAR(move.ElapsedPercentage(), 1.0f / 3, 1e-6f);
}

TEST_F(TweenManagerTest, HandlesOutliveTheWorldSafely) {
    Tween survivor;
    {
        Harness other;
        auto* object = other.world().CreateObject("Ghost");
        survivor =
            other.world().Module<TweenManager>().MoveX(object->transform(), 3, 1.0f).OnKill([] { FAIL(); });
        other.Frames(2);
    }
    // The harness and its world are gone by now, so the handle must notice this without touching
    // the manager. The kill callback would fail the test if teardown ran it.
    EXPECT_FALSE(survivor.IsActive());
    survivor.Restart();
    survivor.Kill(true);
}

}  // namespace
}  // namespace engine
