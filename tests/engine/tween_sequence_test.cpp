/*
 * Checks how a sequence lays tweens, callbacks and pauses on one timeline and plays it forward,
 * backward, in loops and nested. Each test builds a sequence from the shared tween manager, steps
 * the harness by whole frames of 1/30 s, and compares the box's position and the order of callback
 * notes with values worked out by hand. Tweens here run linearly, so 5 frames of a 0.5 s tween
 * cover one third of its way. Further tests cover what happens when a sequence, a tween or an
 * animated object goes away midway, and which additions are refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/headless/harness.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

class TweenSequenceTest : public ::testing::Test {
  protected:
    Vec2 Position() const { return box->transform().Position(); }
    Tween MoveX(float endX, float seconds) { return tweens.MoveX(box->transform(), endX, seconds); }
    Tween MoveY(float endY, float seconds) { return tweens.MoveY(box->transform(), endY, seconds); }
    // Returns a callback that adds the entry to the journal when it runs, so the journal shows the
    // order of events. It captures the fixture, which outlives the tweens because the harness is
    // one of its members.
    std::function<void()> Note(std::string entry) {
        return [this, entry] { journal.push_back(entry); };
    }

    // Declaration order matters: each of the next three members is initialised from the ones above
    // it.
    Harness harness;
    World& world = harness.world();
    TweenManager& tweens = world.Module<TweenManager>();
    GameObject* box = world.CreateObject("Box");
    std::vector<std::string> journal;
};

TEST_F(TweenSequenceTest, AppendedTweensPlayOneAfterAnother) {
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(MoveX(1, 0.5f).OnComplete(Note("x")))
        .Append(MoveY(1, 0.5f).OnComplete(Note("y")))
        .OnComplete(Note("sequence"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1);
    // Appended tweens no longer count on their own; the sequence is the single active item.
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    harness.Frames(10);
    EXPECT_FLOAT_EQ(Position().x, 2.0f / 3);
    EXPECT_EQ(Position().y, 0);
    harness.Frames(5);
    EXPECT_EQ(Position(), (Vec2{1, 0}));
    harness.Frames(5);
    EXPECT_FLOAT_EQ(Position().y, 1.0f / 3);
    harness.Frames(10);
    EXPECT_EQ(Position(), (Vec2{1, 1}));
    EXPECT_EQ(journal, (std::vector<std::string>{"x", "y", "sequence"}));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenSequenceTest, JoinedTweensRunWithThePreviousOne) {
    // ScaleX shares MoveX's slot, so after 5 frames the scale is 1 + 3 / 3 = 2. The following
    // Append starts after that shared slot, at 0.5 s, so frame 20 is 5 frames into MoveY.
    tweens.CreateSequence()
        .Append(MoveX(1, 0.5f))
        .Join(tweens.ScaleX(box->transform(), 4, 0.5f))
        .Append(MoveY(1, 0.5f));
    harness.Frames(5);
    EXPECT_FLOAT_EQ(Position().x, 1.0f / 3);
    EXPECT_FLOAT_EQ(box->transform().LocalScale().x, 2);
    EXPECT_EQ(Position().y, 0);
    harness.Frames(15);
    EXPECT_FLOAT_EQ(Position().y, 1.0f / 3);
}

// The second MoveX starts from 1, where the first one left the box, and not from 0 where it was
// created: at frame 20 it is a third of the way from 1 to 3. Auto-kill is off so that the finished
// sequence can be restarted, and Restart puts the box back at 0 at once, before another frame.
TEST_F(TweenSequenceTest, LaterTweensReadTheirStartWhenReachedAndReplaysReuseIt) {
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(MoveX(1, 0.5f)).Append(MoveX(3, 0.5f)).SetAutoKill(false);
    harness.Frames(20);
    EXPECT_FLOAT_EQ(Position().x, 1 + 2.0f / 3);
    harness.Frames(10);
    EXPECT_FLOAT_EQ(Position().x, 3);

    sequence.Restart();
    EXPECT_EQ(Position().x, 0);
    harness.Frames(20);
    EXPECT_FLOAT_EQ(Position().x, 1 + 2.0f / 3);
}

TEST_F(TweenSequenceTest, CallbacksAndIntervalsSitOnTheTimeline) {
    std::vector<std::int64_t> frames;
    const auto noteFrame = [&] { frames.push_back(harness.Frame()); };
    Sequence sequence = tweens.CreateSequence();
    sequence.AppendCallback(noteFrame)
        .Append(MoveX(1, 0.5f))
        .AppendCallback(noteFrame)
        .AppendInterval(0.5f)
        .AppendCallback(noteFrame)
        .OnComplete(noteFrame);
    // Nothing plays until the next step, so the timeline's first frame is one after the current.
    // Half a second is reached on the 15th frame (first + 14) and the full second on the 30th
    // (first + 29), where the last callback and the completion share a frame. Frame 31 shows that
    // nothing fires twice.
    const std::int64_t first = harness.Frame() + 1;
    EXPECT_FLOAT_EQ(sequence.Duration(), 1);
    harness.Frames(31);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{first, first + 14, first + 29, first + 29}));
}

TEST_F(TweenSequenceTest, InsertPlacesATweenAtATime) {
    Sequence sequence = tweens.CreateSequence();
    // The inserted tween spans 0.5 to 0.75 s, inside the first one, so the duration stays 1. Frame
    // 16 is 1/30 s into it, and (1/30) / 0.25 = 2/15. At frame 23 it is done while the sequence
    // still plays.
    sequence.Append(MoveX(1, 1.0f)).Insert(0.5f, MoveY(1, 0.25f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1);
    harness.Frames(15);
    EXPECT_EQ(Position().y, 0);
    harness.Frames(1);
    EXPECT_FLOAT_EQ(Position().y, 2.0f / 15);
    harness.Frames(7);
    EXPECT_EQ(Position().y, 1);
    EXPECT_TRUE(sequence.IsPlaying());
}

TEST_F(TweenSequenceTest, RestartLoopsReplayTheTimeline) {
    int callbacks = 0;
    int completions = 0;
    tweens.CreateSequence()
        .Append(MoveX(1, 0.5f))
        .AppendCallback([&] { ++callbacks; })
        .SetLoops(3)
        .OnComplete([&] { ++completions; });
    harness.Frames(15);
    EXPECT_EQ(Position().x, 1);
    EXPECT_EQ(callbacks, 1);
    // The loop boundary itself shows the end position; the jump back to the start is seen one
    // frame later, at (1/30) / 0.5 = 1/15. The callback fires once a loop, the completion once
    // after all three.
    harness.Frames(1);
    EXPECT_FLOAT_EQ(Position().x, 1.0f / 15);
    harness.Frames(29);
    EXPECT_EQ(Position().x, 1);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSequenceTest, YoyoLoopsPlayTheTimelineBack) {
    tweens.CreateSequence().Append(MoveX(1, 0.5f)).Append(MoveY(1, 0.5f)).SetLoops(2, LoopType::Yoyo);
    // The way out takes 30 frames, so frame 35 is 5 frames into the way back: MoveY is undone
    // first, from 1 to 2/3, while x still holds 1.
    harness.Frames(35);
    EXPECT_FLOAT_EQ(Position().y, 2.0f / 3);
    EXPECT_EQ(Position().x, 1);
    harness.Frames(25);
    EXPECT_EQ(Position(), (Vec2{0, 0}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Auto-kill is off because a completed sequence would otherwise be gone before PlayBackward. Going
// back passes the callback again, so "middle" is noted twice, and arriving at the start counts as
// a second completion.
TEST_F(TweenSequenceTest, PlayingBackwardUndoesTheTimelineAndCompletes) {
    int completions = 0;
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(MoveX(1, 0.5f))
        .AppendCallback(Note("middle"))
        .Append(MoveY(1, 0.5f))
        .SetAutoKill(false)
        .OnComplete([&] { ++completions; });
    harness.Frames(30);
    EXPECT_EQ(completions, 1);
    sequence.PlayBackward();
    harness.Frames(5);
    EXPECT_FLOAT_EQ(Position().y, 2.0f / 3);
    EXPECT_EQ(Position().x, 1);
    harness.Frames(25);
    EXPECT_EQ(Position(), (Vec2{0, 0}));
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"middle", "middle"}));
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, CompleteRunsTheRestOfTheTimeline) {
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(MoveX(1, 0.5f))
        .AppendCallback(Note("middle"))
        .Append(MoveY(1, 0.5f))
        .OnComplete(Note("end"));
    harness.Frames(3);
    // Complete jumps to the end but still runs the callbacks that lie between, in timeline order,
    // before the sequence's own.
    sequence.Complete();
    EXPECT_EQ(Position(), (Vec2{1, 1}));
    EXPECT_EQ(journal, (std::vector<std::string>{"middle", "end"}));
    EXPECT_FALSE(sequence.IsActive());
}

// The first tween's callback runs while the sequence is still walking its timeline, so completing
// it there is refused with a warning and y stays 0. Killing from the second callback is allowed
// and stops the walk, so the last callback is not reached.
TEST_F(TweenSequenceTest, ItsOwnTweensCannotCompleteItMidWalkButCanKillIt) {
    LogCapture log;
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(MoveX(1, 0.5f).OnComplete([&] { sequence.Complete(); }))
        .Append(MoveY(1, 0.5f).OnComplete([&] { sequence.Kill(); }))
        .AppendCallback(Note("never"));
    harness.Frames(15);
    EXPECT_TRUE(log.Contains(log::Level::Warning, "cannot complete a sequence"));
    EXPECT_EQ(Position(), (Vec2{1, 0}));
    harness.Frames(15);
    EXPECT_EQ(Position(), (Vec2{1, 1}));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenSequenceTest, KillingTheSequenceKillsItsTweens) {
    Tween x = MoveX(1, 0.5f).OnKill(Note("x killed"));
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(x).Append(MoveY(1, 0.5f));
    harness.Frames(5);
    sequence.Kill();
    EXPECT_FALSE(x.IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"x killed"}));
    harness.Frames(30);
    // Killing leaves the box where it was after 5 frames, at a third of the way; it neither
    // finishes nor rewinds.
    EXPECT_FLOAT_EQ(Position().x, 1.0f / 3);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenSequenceTest, KillTargetReachesIntoSequences) {
    GameObject* other = world.CreateObject("Other");
    tweens.CreateSequence().Append(MoveX(1, 0.5f)).Join(tweens.MoveX(other->transform(), 1, 0.5f));
    harness.Frames(5);
    // One tween matches the box, hence 1. Its neighbour in the same slot goes on and reaches 1 at
    // frame 15.
    EXPECT_EQ(tweens.KillTarget(box), 1);
    harness.Frames(10);
    EXPECT_FLOAT_EQ(Position().x, 1.0f / 3);
    EXPECT_EQ(other->transform().Position().x, 1);
}

TEST_F(TweenSequenceTest, ADestroyedTargetInsideASequenceIsSkipped) {
    GameObject* doomed = world.CreateObject("Doomed");
    tweens.CreateSequence()
        .Append(tweens.MoveX(doomed->transform(), 1, 0.5f))
        .Append(MoveX(1, 0.5f))
        .OnComplete(Note("done"));
    harness.Frames(5);
    // The object goes away 5 frames into its own tween. The sequence must carry on to the second
    // tween and complete normally.
    world.Destroy(doomed);
    harness.Frames(30);
    EXPECT_EQ(Position().x, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"done"}));
}

// An endless shine on a screen's object must not outlive the screen, directly or inside another sequence.
TEST_F(TweenSequenceTest, ALoopingSequenceDiesWithTheObjectsItAnimates) {
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "nested" : "direct");
        // Both passes share the fixture, so notes from the direct pass must not leak into the
        // nested one.
        journal.clear();
        GameObject* doomed = world.CreateObject("Doomed");
        Sequence shine = tweens.CreateSequence();
        shine.Append(tweens.MoveX(doomed->transform(), 1, 0.5f))
            .Append(tweens.MoveX(doomed->transform(), 0, 0.5f))
            .AppendCallback(Note("loop"));
        // played is the handle of the outermost sequence: shine itself, or one that wraps it.
        // Endless looping is set on that one, since an endless tween cannot be nested.
        Sequence played = shine;
        if (nested) {
            played = tweens.CreateSequence();
            played.Append(shine);
        }
        played.SetLoops(-1).OnKill(Note("killed"));
        // One loop lasts 1 s, so 70 frames hold two full loops and a third of the next. The 60
        // frames after the destruction would add two more notes if anything were still playing.
        harness.Frames(70);
        EXPECT_EQ(journal, (std::vector<std::string>{"loop", "loop"}));
        world.Destroy(doomed);
        harness.Frames(2);
        EXPECT_FALSE(played.IsActive());
        EXPECT_EQ(tweens.ActiveCount(), 0u);
        harness.Frames(60);
        EXPECT_EQ(journal, (std::vector<std::string>{"loop", "loop"}));  // quietly: no kill callback
    }
}

TEST_F(TweenSequenceTest, TweensInsideASequenceAreDrivenOnlyByIt) {
    Tween x = MoveX(1, 0.5f).SetDelay(0.5f);
    tweens.CreateSequence().Append(x);
    // Neither call has an effect, because the tween now belongs to the sequence. At frame 20 the
    // 0.5 s delay has passed and the tween is 5 frames in.
    x.Pause();
    x.Complete();
    EXPECT_EQ(Position().x, 0);
    harness.Frames(20);  // the delay is part of its slot
    EXPECT_FLOAT_EQ(Position().x, 1.0f / 3);
    EXPECT_EQ(tweens.ActiveCount(), 1u);
}

TEST_F(TweenSequenceTest, SequencesNest) {
    Sequence inner = tweens.CreateSequence();
    inner.Append(MoveX(1, 0.5f)).Append(MoveY(1, 0.5f));
    Sequence outer = tweens.CreateSequence();
    outer.Append(tweens.ScaleX(box->transform(), 2, 0.5f)).Append(inner).SetLoops(2, LoopType::Yoyo);
    // Passing true counts the loops: one pass is 0.5 + 1 = 1.5 s, played twice. The forward pass
    // thus ends at frame 45, and by frame 50 the inner sequence is playing back, with y at 2/3.
    EXPECT_FLOAT_EQ(outer.Duration(true), 3);
    harness.Frames(35);
    EXPECT_EQ(box->transform().LocalScale().x, 2);
    EXPECT_FLOAT_EQ(Position().y, 1.0f / 3);
    harness.Frames(10);
    EXPECT_EQ(Position(), (Vec2{1, 1}));
    harness.Frames(5);  // on the way back
    EXPECT_FLOAT_EQ(Position().y, 2.0f / 3);
    harness.Frames(40);
    EXPECT_EQ(box->transform().LocalScale().x, 1);
    EXPECT_EQ(Position(), (Vec2{0, 0}));
}

TEST_F(TweenSequenceTest, InvalidAdditionsAreRefusedWithWarnings) {
    LogCapture log;
    Sequence sequence = tweens.CreateSequence();
    Tween x = MoveX(1, 0.5f);
    sequence.Append(x);
    tweens.CreateSequence().Append(x);
    EXPECT_TRUE(log.Contains(log::Level::Warning, "already in a sequence"));
    sequence.Append(sequence);
    EXPECT_TRUE(log.Contains(log::Level::Warning, "contain itself"));
    sequence.Append(Tween());
    EXPECT_TRUE(log.Contains(log::Level::Warning, "empty"));
    sequence.Append(MoveY(1, 1).SetLoops(-1));
    EXPECT_TRUE(log.Contains(log::Level::Warning, "loops forever"));
    // The refused additions take no time. The endless tween is added but counted as a single play,
    // giving 0.5 + 1 = 1.5 s.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);

    // One frame is enough to start the sequence, and from then on its timeline is closed to
    // additions, so the duration must not change.
    harness.Frames(1);
    sequence.AppendInterval(1);
    EXPECT_TRUE(log.Contains(log::Level::Warning, "has started"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    Tween running = MoveX(1, 1);
    harness.Frames(1);
    tweens.CreateSequence().Append(running);
    EXPECT_TRUE(log.Contains(log::Level::Warning, "started playing on its own"));
    // A refused tween is left alone and goes on playing outside the sequence.
    EXPECT_TRUE(running.IsPlaying());
}

}  // namespace
}  // namespace engine
