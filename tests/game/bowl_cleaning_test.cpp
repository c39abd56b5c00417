/*
 * Plays the shipped bowl-cleaning scene in a test world by moving a finger or pressing keys frame
 * by frame, then reads the dirt left, the lives, the timer and the notice. A test calls Build
 * first, which sets the game pointer the other helpers use, then runs to the first bowl, puts the
 * finger down and rubs. Dirt goes by changes of horizontal direction, so the fixture remembers the
 * finger's place and the side of its next stroke between calls. Lives start at 5, which makes 6
 * the sign of one paid bowl.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/rect_transform.h"
#include "game/assets/game_assets.h"
#include "game/core/accessibility.h"
#include "game/minigames/bowl_clean_game.h"
#include "game/minigames/touch_clean.h"
#include "game/scenes/scene_builders.h"
#include "tests/game/notice_probe.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

using State = BowlCleanGame::GameState;
constexpr float kStroke = 2.0f / TouchClean::kStrokesPerBowl;  // one full left-right reversal

// Loaded at the first call and shared by the whole run. Build changes the minutes in its own copy,
// so one test's length can't reach another.
const GameAssets& Shipped() {
    static const GameAssets assets = *LoadGameAssets(SARVOLI_ASSET_DIR).value;
    return assets;
}

// The bowl-cleaning scene as it ships, built into the test world beside a progress store and a notice
// manager that shows what the player reads.
class BowlCleaningTest : public testkit::ProgressFixture {
  protected:
    BowlCleaningTest() : notices(world()) { store().lives = 5; }

    // The frame has to run before a test reads the game's state. Calling Build again in one test
    // needs the former game destroyed first, as the lookup is by type and expects one game.
    BowlCleanGame& Build(double minutes = 1.5) {
        GameAssets assets = Shipped();
        assets.bowl.minutes = minutes;
        BuildBowlCleaningScene(*world().ActiveScene(), assets);
        harness().Frames(1);
        game = world().FindObjectOfType<BowlCleanGame>();
        return *game;
    }

    // Null until the first bowl comes in, two seconds after the start.
    TouchClean* Bowl() const { return game->CurrentBowl(); }
    std::size_t BowlCount() { return world().FindObjectsOfType<TouchClean>().size(); }
    double Now() { return world().time().time; }

    // The limit of 5 seconds leaves room for the two-second opening. A failed ASSERT leaves this
    // helper alone; the calling test goes on.
    void RunToFirstBowl() {
        ASSERT_TRUE(harness().RunUntil([this] { return game->gameState == State::GAMEPLAY; }, 5));
        harness().Frames(1);
    }
    // 120 seconds cover the longest game built here: 2 seconds of opening and 90 of play.
    void RunToEnd() {
        ASSERT_TRUE(harness().RunUntil([this] { return game->gameState == State::END; }, 120));
        harness().Frames(1);
    }

    // The frame lets the press register where the finger stands, so that the next Move counts as
    // movement and not as a new touch.
    void PutFingerDown() {
        harness().FingerDown(0, finger_);
        harness().Frames(1);
    }
    // One frame in which the finger moves by `delta` pixels.
    void Move(engine::Vec2 delta) {
        finger_ = finger_ + delta;
        harness().FingerMove(0, finger_);
        harness().Frames(1);
    }
    // A first stroke to the right (no change of direction), then `count` reversals.
    void Rub(int count) {
        // Rub(3) moves right, left, right, left: four strokes but three reversals.
        Move({100, 0});
        leftNext_ = true;
        RubOn(count);
    }
    // `count` more reversals, going on from the last stroke.
    void RubOn(int count) {
        // The side carries over between calls: after Rub(27) the last stroke went left, so
        // RubOn(1) goes right and is a true 28th reversal.
        for (int k = 0; k < count; ++k) {
            Move({leftNext_ ? -100.0f : 100.0f, 0});
            leftNext_ = !leftNext_;
        }
    }

    // Rubs the first bowl a little; the oldest bubble's position then and five frames later.
    std::pair<engine::Vec2, engine::Vec2> OldestBubbleOverFiveFrames() {
        RunToFirstBowl();
        PutFingerDown();
        Rub(3);
        // A reference to the live list, so the position is copied out before the five frames run.
        // With no bubbles both results are zero vectors and the expectation above has already
        // failed the test.
        const std::vector<engine::ParticleEmitter::Particle>& bubbles = Bowl()->bubbleParticle->Particles();
        EXPECT_FALSE(bubbles.empty());
        const engine::Vec2 before = bubbles.empty() ? engine::Vec2{} : bubbles.front().position;
        harness().Frames(5);
        return {before, bubbles.empty() ? engine::Vec2{} : bubbles.front().position};
    }

    testkit::NoticeProbe notices;
    BowlCleanGame* game = nullptr;

  private:
    engine::Vec2 finger_{640, 360};
    bool leftNext_ = true;
};

TEST(BowlTimerTextTest, ShowsWholeMinutesAndTwoDigitSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Seconds are cut, not rounded: 59.99 gives 0:59 and 65.4 gives 1:05 with its leading zero.
    // Minutes may take two digits, and a time slightly below zero, as a last frame can leave,
    // still shows 0:00.
    for (const Case& c : std::vector<Case>{
             {90, "1:30"}, {65.4, "1:05"}, {59.99, "0:59"}, {600, "10:00"}, {0.5, "0:00"}, {-0.03, "0:00"}}) {
        EXPECT_EQ(BowlTimerText(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(BowlCleaningTest, OneAndAHalfMinutesStartAtOneThirtyWithTheFirstBowlTwoSecondsIn) {
    Build(1.5);
    const double start = Now();
    EXPECT_EQ(game->timerText, "1:30");
    EXPECT_EQ(game->gameState, State::START);
    EXPECT_EQ(BowlCount(), 0u);

    ASSERT_TRUE(harness().RunUntil([this] { return Bowl() != nullptr; }, 5));
    EXPECT_NEAR(Now() - start, 2.0, 1e-6);
    EXPECT_EQ(game->gameState, State::GAMEPLAY);
    // The 90 seconds are measured from here, as the opening doesn't use up playing time.
    const double firstBowl = Now();

    ASSERT_TRUE(harness().RunUntil([this] { return game->gameState == State::END; }, 120));
    EXPECT_NEAR(Now() - firstBowl, 90.0, 1e-6);
    EXPECT_EQ(game->timerText, "0:00");
}

TEST_F(BowlCleaningTest, AGameWithNoBowlCleanedSaysZeroAndPaysNothing) {
    // 0.1 minutes is 6 seconds, enough to reach the end without a touch.
    Build(0.1);
    RunToEnd();
    ASSERT_TRUE(notices.Showing());
    EXPECT_NE(notices.Text().find("Bowls cleaned: 0."), std::string::npos) << notices.Text();
    EXPECT_EQ(store().lives, 5);
}

TEST_F(BowlCleaningTest, TwentyEightReversalsCleanABowlThatPaysItsLifeAtOnceAndMakesWayForTheNext) {
    Build();
    RunToFirstBowl();
    TouchClean* first = Bowl();
    PutFingerDown();
    Rub(27);
    // A reversal takes 2/55 of the dirt, so 27 take 54/55 and leave about 0.018. The 28th would
    // make 56/55, which is why the dirt must stop at exactly 0 below.
    EXPECT_NEAR(first->DirtLeft(), 1 - 27 * kStroke, 1e-5);
    EXPECT_EQ(game->TempLives(), 0);

    RubOn(1);  // the 28th
    EXPECT_EQ(game->TempLives(), 1);
    EXPECT_EQ(store().lives, 6) << "the life comes when the bowl is counted, not when its slide ends";
    EXPECT_EQ(first->DirtLeft(), 0);
    EXPECT_FALSE(first->childCanvas->ActiveSelf());

    // The next bowl comes only after the slide out, so the wait is its length and a small margin.
    harness().Seconds(Shipped().bowl.outDur + 0.1);
    ASSERT_NE(Bowl(), nullptr);
    EXPECT_NE(Bowl(), first);
    EXPECT_EQ(BowlCount(), 1u);
    EXPECT_FLOAT_EQ(Bowl()->DirtLeft(), 1);
    EXPECT_TRUE(game->panelBowlCleaned->ActiveSelf());
    // By the time the banner has gone, the next bowl has also finished sliding in and stands at
    // the middle.
    harness().Seconds(BowlCleanGame::kBannerSeconds + 0.1);
    EXPECT_FALSE(game->panelBowlCleaned->ActiveSelf());
    EXPECT_NEAR(Bowl()->transform().Position().x, Shipped().bowl.middle.x, 1e-4);
}

TEST_F(BowlCleaningTest, ABowlRubbedOnWhileItSlidesOutReportsCleanOnce) {
    Build();
    RunToFirstBowl();
    PutFingerDown();
    Rub(28);
    ASSERT_EQ(game->TempLives(), 1);
    // These strokes land on a bowl with no dirt left. A second report would show as a second life
    // here, or as a second next bowl after the slide.
    RubOn(14);  // well inside the slide out
    EXPECT_EQ(game->TempLives(), 1);
    EXPECT_EQ(store().lives, 6);

    harness().Seconds(Shipped().bowl.outDur);
    EXPECT_EQ(BowlCount(), 1u) << "one next bowl";
    EXPECT_EQ(game->TempLives(), 1);
    EXPECT_EQ(store().lives, 6);
}

TEST_F(BowlCleaningTest, TheNextBowlTakesTheFingerThatKeepsRubbing) {
    Build();
    RunToFirstBowl();
    PutFingerDown();
    Rub(28);
    // The finger stays down throughout, so the new bowl never sees a fresh touch begin.
    harness().Seconds(Shipped().bowl.outDur + 0.1);
    TouchClean* next = Bowl();
    // Two opposite strokes hold at least one reversal, whichever direction the new bowl starts
    // from.
    RubOn(2);
    EXPECT_LT(next->DirtLeft(), 1);
}

TEST_F(BowlCleaningTest, AFingerHeldStillCleansNothingAndLetsOutNoBubbles) {
    Build();
    RunToFirstBowl();
    PutFingerDown();
    harness().Seconds(2);
    // An exact comparison, because without a stroke nothing may be taken off at all.
    EXPECT_EQ(Bowl()->DirtLeft(), 1);
    const auto* bubbles = Bowl()->bubbleParticle.Get();
    ASSERT_NE(bubbles, nullptr);
    EXPECT_FALSE(bubbles->IsEmitting());
    EXPECT_TRUE(bubbles->Particles().empty());
}

TEST_F(BowlCleaningTest, RubbingLetsOutBubblesThatRise) {
    Build();
    const auto [before, after] = OldestBubbleOverFiveFrames();
    EXPECT_GT(after.y, before.y);
}

// With reduced motion the bowls still come and go, as that paces the game, but nothing else moves: the
// hint's hand holds still, the bubbles stay where they form and the banner is whole the moment it shows.
TEST_F(BowlCleaningTest, WithReducedMotionOnlyTheBowlsMove) {
    // Written before Build, so the scene has the setting from its first frame.
    Accessibility{.reducedMotion = true}.Write(world().application().Settings());
    Build();
    const engine::RectTransform* hand =
        world().Find("BowlTutorial")->Find("Hand")->GetComponent<engine::RectTransform>();
    const engine::Vec2 home = hand->AnchoredPosition();
    harness().Frames(10);
    EXPECT_EQ(hand->AnchoredPosition(), home);

    const auto [before, after] = OldestBubbleOverFiveFrames();
    EXPECT_EQ(after, before);

    // The helper already made 3 reversals, so the bowl is clean at the 25th of these and the rest
    // fall on it as it slides out. The count must still be 1.
    RubOn(28);
    ASSERT_EQ(game->TempLives(), 1);
    ASSERT_TRUE(harness().RunUntil([this] { return game->panelBowlCleaned->ActiveSelf(); }, 2));
    // Shown by the slide's end, in the tweens' turn of the frame: its own tween takes the next one.
    harness().Frames(1);
    EXPECT_EQ(game->panelBowlCleaned->transform().LocalScale(), (engine::Vec2{1, 1}));
}

TEST_F(BowlCleaningTest, APauseAfterALeftwardStrokeCleansOnceAndThenNothing) {
    Build();
    RunToFirstBowl();
    PutFingerDown();
    Move({-100, 0});       // from standing (rightwards) to left: 1/55
    harness().Frames(30);  // left to standing: 1/55, then nothing
    // One reversal is worth two steps of 1/55, one into standing and one out of it, so a stroke
    // that stops takes the same as a full reversal. Standing on for 30 frames adds nothing.
    EXPECT_NEAR(Bowl()->DirtLeft(), 1 - 2 / TouchClean::kStrokesPerBowl, 1e-6);
}

TEST_F(BowlCleaningTest, StrokesUpAndDownCleanLittleOrNothing) {
    struct Case {
        const char* name;
        float wobble;  // horizontal pixels against 100 vertical
        float atLeast;
    };
    // A straight stroke must leave all the dirt. With one pixel of wobble at most 0.05 may go,
    // which is under three steps of 1/55, although the finger turns round 99 times.
    for (const Case& c : std::vector<Case>{{"straight", 0, 1}, {"wobbling by a pixel", 1, 0.95f}}) {
        SCOPED_TRACE(c.name);
        Build();
        RunToFirstBowl();
        PutFingerDown();
        for (int k = 0; k < 100; ++k) {
            const float sign = k % 2 == 0 ? 1.0f : -1.0f;
            Move({sign * c.wobble, sign * 100});
        }
        EXPECT_GE(Bowl()->DirtLeft(), c.atLeast);
        EXPECT_EQ(game->TempLives(), 0);
        // Bowl() on the next line still goes through game, so this relies on Destroy taking effect
        // in the frame that follows. Both must be gone before the next case builds its scene.
        world().Destroy(&game->gameObject());
        world().Destroy(&Bowl()->gameObject());
        harness().Frames(1);
    }
}

TEST_F(BowlCleaningTest, ABowlCleanedJustBeforeTheEndIsInTheMessageAndPaidEvenIfTheMessageIsClosedAtOnce) {
    Build();
    RunToFirstBowl();
    // A weak reference, as the bowl is destroyed after its slide and the test asks below whether
    // it still exists.
    const engine::WeakRef<TouchClean> first = Bowl();
    PutFingerDown();
    Rub(27);
    // Set after 27 reversals, so the last one falls just inside the time and the slide out runs
    // past the end.
    game->timer = 0.1;
    RubOn(1);
    ASSERT_EQ(game->TempLives(), 1);
    ASSERT_TRUE(harness().RunUntil([this] { return game->gameState == State::END; }, 1));
    harness().Frames(1);
    ASSERT_TRUE(first) << "still sliding out";
    EXPECT_NE(notices.Text().find("Bowls cleaned: 1."), std::string::npos) << notices.Text();
    notices.Dismiss();
    EXPECT_EQ(store().lives, 6);

    // Lets the slide finish after the end: the bowl must not be paid a second time, and the next
    // one still comes in but is disabled.
    harness().Seconds(Shipped().bowl.outDur + 0.1);
    EXPECT_EQ(store().lives, 6);
    ASSERT_NE(Bowl(), nullptr);
    EXPECT_FALSE(Bowl()->Enabled()) << "a bowl after the end rubs no more";
}

TEST_F(BowlCleaningTest, LeftAndRightKeysPressedInTurnRubAsAFingerWould) {
    Build();
    RunToFirstBowl();
    // The first press to the right matches Rub's first stroke and cleans nothing; the press to the
    // left after it is the first reversal.
    harness().PressKey(engine::Key::Right);
    harness().Frames(1);
    harness().PressKey(engine::Key::Left);
    harness().Frames(1);
    harness().PressKey(engine::Key::Left);  // the same way again: no change of direction
    harness().Frames(1);
    EXPECT_NEAR(Bowl()->DirtLeft(), 1 - kStroke, 1e-6);
    // The last key was Left, so odd turns press Right. The 27 turns bring the total to 28
    // reversals.
    for (int k = 1; k < 28; ++k) {
        harness().PressKey(k % 2 == 1 ? engine::Key::Right : engine::Key::Left);
        harness().Frames(1);
    }
    EXPECT_EQ(game->TempLives(), 1);
}

TEST_F(BowlCleaningTest, TheHintGoesAtTheFirstTouchOrRubbingKey) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "key" : "touch");
        Build();
        ASSERT_NE(world().Find("BowlTutorial"), nullptr);
        harness().Frames(10);
        ASSERT_NE(world().Find("BowlTutorial"), nullptr) << "the hint waits for the player";
        if (byKey) {
            harness().PressKey(engine::Key::Left);
        } else {
            harness().FingerDown(0, {100, 100});
        }
        harness().Frames(1);
        EXPECT_EQ(world().Find("BowlTutorial"), nullptr);
        // Lifts the finger of the touch round, so it isn't still down when the key round starts.
        harness().FingerUp(0);
        // Removes the scene's remaining roots, so the second Build stands alone and the lookups by
        // name and type find its objects.
        for (engine::GameObject* root : {world().Find("BowlCleanGame"), world().Find("Canvas"),
                                         world().Find("Kitchen"), world().Find("Music")}) {
            world().Destroy(root);
        }
        harness().Frames(1);
    }
}

}  // namespace
}  // namespace sarvoli
