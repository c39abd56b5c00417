/*
 * Runs coroutines and delayed calls on a component inside a headless world and checks in which
 * frame each step happens. A fixture owns the harness, its world and one Runner; the tests start
 * work on the Runner, advance time with Frames and then compare what the routines recorded. A
 * started routine runs at once up to its first wait, so the counts expected below include one step
 * made before any frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log_capture.h"
#include "engine/headless/harness.h"

namespace engine {
namespace {

// A component whose routines note the frame in which each step ran.
class Runner : public Component {
  public:
    // Holds frame numbers for the two wait routines but plain order marks, 0 to 3, for Inner and
    // Outer.
    std::vector<std::int64_t> frames;
    int steps = 0;

    Routine WaitSeconds(double seconds) {
        co_await WaitForSeconds(seconds);
        frames.push_back(world().time().frameCount);
    }
    Routine WaitRealtime(double seconds) {
        co_await WaitForSecondsRealtime(seconds);
        frames.push_back(world().time().frameCount);
    }
    // Never ends by itself. The first step is taken on starting, so after n frames the counter
    // stands at n + 1.
    Routine CountFrames() {
        while (true) {
            ++steps;
            co_await NextFrame();
        }
    }
    Routine Inner() {
        frames.push_back(1);
        co_await NextFrame();
        frames.push_back(2);
    }
    Routine Outer() {
        frames.push_back(0);
        co_await Inner();
        frames.push_back(3);
    }
    Routine StopSelf() {
        ++steps;
        StopAllCoroutines();
        ++steps;  // a routine that stops itself runs on to its next suspension
        co_await NextFrame();
        ++steps;
    }
    // The wait comes first so that the exception is thrown while a frame is being run, not while
    // StartCoroutine is still on the stack.
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    // Members are initialised in the order of declaration: world needs harness and runner needs
    // world, so this order must stay.
    Harness harness;
    World& world = harness.world();
    Runner* runner = world.CreateObject("Runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, ThreeSecondWaitAtThirtyFramesEndsOnFrameNinety) {
    runner->StartCoroutine(runner->WaitSeconds(3));
    // 3 s at 30 frames a second is frame 90; the ten extra frames would show a second, unwanted
    // entry.
    harness.Frames(100);
    EXPECT_EQ(runner->frames, (std::vector<std::int64_t>{90}));
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZero) {
    runner->StartCoroutine(runner->WaitSeconds(1));
    runner->StartCoroutine(runner->WaitRealtime(1));
    world.time().timeScale = 0;
    harness.Frames(60);
    EXPECT_EQ(runner->frames, (std::vector<std::int64_t>{30}));

    // The frozen 60 frames counted nothing towards the scaled wait, so its whole second still lies
    // ahead: 60 + 30 = 90.
    world.time().timeScale = 1;
    harness.Frames(30);
    EXPECT_EQ(runner->frames, (std::vector<std::int64_t>{30, 90}));
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstSuspension) {
    runner->StartCoroutine(runner->CountFrames());
    EXPECT_EQ(runner->steps, 1);
    harness.Frames(3);
    EXPECT_EQ(runner->steps, 4);
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedButNotWhenItsComponentIsDisabled) {
    runner->StartCoroutine(runner->CountFrames());
    runner->SetEnabled(false);
    harness.Frames(2);
    EXPECT_EQ(runner->steps, 3);

    // Deactivation ends the routine for good. Activating the object again doesn't revive it, so
    // the counter stays at 3.
    runner->gameObject().SetActive(false);
    runner->gameObject().SetActive(true);
    harness.Frames(2);
    EXPECT_EQ(runner->steps, 3);
}

TEST_F(RoutineTest, StopOneAndStopAll) {
    const RoutineHandle first = runner->StartCoroutine(runner->CountFrames());
    runner->StartCoroutine(runner->CountFrames());
    runner->StopCoroutine(first);
    EXPECT_FALSE(first.IsRunning());
    // Both routines took their first step on starting, which makes 2; only the second one is left
    // to add a step here.
    harness.Frames(1);
    EXPECT_EQ(runner->steps, 3);

    runner->StopAllCoroutines();
    harness.Frames(2);
    EXPECT_EQ(runner->steps, 3);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextSuspension) {
    runner->StartCoroutine(runner->StopSelf());
    harness.Frames(2);
    EXPECT_EQ(runner->steps, 2);
}

TEST_F(RoutineTest, NestedRoutineRunsInsideTheOuterOne) {
    const RoutineHandle handle = runner->StartCoroutine(runner->Outer());
    EXPECT_EQ(runner->frames, (std::vector<std::int64_t>{0, 1}));
    // One frame is enough for both marks: Inner resumes and ends, and Outer goes on in the same
    // frame.
    harness.Frames(1);
    EXPECT_EQ(runner->frames, (std::vector<std::int64_t>{0, 1, 2, 3}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DestroyingTheOwnerFreesSuspendedNestedRoutines) {
    runner->StartCoroutine(runner->Outer());
    world.Destroy(&runner->gameObject());
    harness.Frames(1);
    EXPECT_EQ(world.scheduler().RoutineCount(), 0u);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithAnError) {
    LogCapture log;
    const RoutineHandle handle = runner->StartCoroutine(runner->Throws());
    harness.Frames(1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    LogCapture log;
    runner->gameObject().SetActive(false);
    // CountFrames is called before the start is refused; the counter staying at 0 shows that
    // calling it doesn't yet run its body.
    EXPECT_FALSE(runner->StartCoroutine(runner->CountFrames()).IsRunning());
    EXPECT_EQ(runner->steps, 0);
    EXPECT_EQ(log.Count(log::Level::Warning), 1);
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
    bool open = false;
    int checks = 0;
    struct Gate : Component {
        Routine Pass(bool& open, int& checks, std::vector<std::int64_t>& frames) {
            co_await WaitUntil([&open, &checks] {
                ++checks;
                return open;
            });
            frames.push_back(world().time().frameCount);
        }
    };
    auto* gate = runner->gameObject().AddComponent<Gate>();
    // The routine keeps references to locals of this test, so it has to finish before the test
    // returns.
    gate->StartCoroutine(gate->Pass(open, checks, runner->frames));
    harness.Frames(3);
    // One check on starting and one in each of three frames.
    EXPECT_EQ(checks, 4);
    open = true;
    harness.Frames(1);
    EXPECT_EQ(runner->frames, (std::vector<std::int64_t>{4}));
}

TEST_F(RoutineTest, DelayedCallsRunOnScaledTimeAndCanBeCancelled) {
    int calls = 0;
    runner->Invoke([&calls] { ++calls; }, 1.0);
    EXPECT_TRUE(runner->IsInvoking());
    // One second is 30 frames, so the call is still pending after 29 and due in the next.
    harness.Frames(29);
    EXPECT_EQ(calls, 0);
    harness.Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(runner->IsInvoking());

    runner->Invoke([&calls] { ++calls; }, 0.5);
    runner->CancelInvoke();
    harness.Frames(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, DelayedCallsDieWithTheirComponent) {
    int calls = 0;
    runner->Invoke([&calls] { ++calls; }, 0.1);
    world.Destroy(&runner->gameObject());
    harness.Frames(10);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
