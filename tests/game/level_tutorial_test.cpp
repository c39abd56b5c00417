/*
 * Steps a TutorialsSequence through its panels and checks what each call leaves behind: the panel
 * shown, the step numbers raised and the done flags in the progress store. The fixture records the
 * static tutorialStep event in `steps`, and Build wires the sequence while its object is inactive,
 * then activates it and runs one frame. The tests call ShowNext, SkipTut, ReplayTut or ClearTuts
 * on the result and compare. The last two tests reach ShowNext through a TutorialNextOverride
 * instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/shop/tutorial_next_override.h"
#include "game/shop/tutorials_sequence.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

class LevelTutorialTest : public testkit::ProgressFixture {
  protected:
    LevelTutorialTest() {
        // The event is static and outlives each test, while this handler captures `this`. The
        // destructor therefore has to unsubscribe, or a later test's step would write into a
        // destroyed vector.
        stepSubscription =
            TutorialsSequence::tutorialStep.Subscribe([this](int step) { steps.push_back(step); });
    }
    ~LevelTutorialTest() override { TutorialsSequence::tutorialStep.Unsubscribe(stepSubscription); }

    TutorialsSequence& Build(int index, int panels = 3, bool gameplay = true) {
        tutorial = world().CreateObject("Tutorial");
        // The object stays inactive until the index, the kind and the panels are all set, so the
        // sequence never becomes active half wired.
        tutorial->SetActive(false);
        sequence = tutorial->AddComponent<TutorialsSequence>();
        sequence->index = index;
        sequence->isGameplayTut = gameplay;
        for (int k = 0; k < panels; ++k) {
            engine::GameObject* panel = world().CreateObject("Panel" + std::to_string(k), tutorial);
            panel->SetActive(false);
            sequence->tutsPanel.emplace_back(panel);
        }
        tutorial->SetActive(true);
        // This frame gives the sequence time to show its first panel or to hide itself, which the
        // tests read straight after Build.
        harness().Frames(1);
        return *sequence;
    }

    // The number of the one panel shown, or -1.
    int ShownPanel() const {
        // Still -1 when no panel is active. A second active panel fails the expectation in the
        // loop before it overwrites the first number.
        int shown = -1;
        for (std::size_t k = 0; k < sequence->tutsPanel.size(); ++k) {
            if (sequence->tutsPanel[k]->ActiveSelf()) {
                EXPECT_EQ(shown, -1) << "two panels shown";
                shown = static_cast<int>(k);
            }
        }
        return shown;
    }

    engine::GameObject* tutorial = nullptr;
    TutorialsSequence* sequence = nullptr;
    std::vector<int> steps;
    engine::SubscriptionId stepSubscription = 0;
};

// ShowNext shows the panel numbered by the current index and raises that same number. From index 1
// the start shows panel 0, then the first call shows panel 1 and raises 1.
TEST_F(LevelTutorialTest, StartingAtOneShowsTheFirstPanelAndNextRaisesStepOne) {
    Build(1);
    EXPECT_EQ(sequence->startIndex, 1);
    EXPECT_EQ(ShownPanel(), 0);
    sequence->ShowNext();
    EXPECT_EQ(ShownPanel(), 1);
    EXPECT_EQ(steps, (std::vector<int>{1}));
}

// With index 0 the first ShowNext lands on panel 0 again and raises 0, so the player needs one
// press more than when starting at 1.
TEST_F(LevelTutorialTest, StartingAtZeroShowsTheFirstPanelTwice) {
    Build(0);
    EXPECT_EQ(ShownPanel(), 0);
    sequence->ShowNext();
    EXPECT_EQ(ShownPanel(), 0);
    EXPECT_EQ(steps, (std::vector<int>{0}));
}

// With three panels and index 1, two calls raise 1 and 2 and end on panel 2. The third finds no
// panel 3, so it raises nothing, sets both level flags and hides the tutorial; the menu flag stays
// untouched.
TEST_F(LevelTutorialTest, TheNextAfterTheLastPanelFinishesWithoutAStep) {
    Build(1);
    sequence->ShowNext();
    sequence->ShowNext();
    EXPECT_EQ(ShownPanel(), 2);
    EXPECT_FALSE(store().gameTutsDone);
    sequence->ShowNext();
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
    EXPECT_TRUE(store().gameTutsDone);
    EXPECT_TRUE(store().comboExplain);
    EXPECT_FALSE(store().menuTutsDone);
    EXPECT_FALSE(tutorial->ActiveSelf());
}

// The step raised is 3, the number of panels, which plain stepping from 1 does not reach: that
// stops at 2.
TEST_F(LevelTutorialTest, SkipRaisesThePanelCountAndFinishes) {
    Build(1);
    sequence->SkipTut();
    EXPECT_EQ(steps, (std::vector<int>{3}));
    EXPECT_TRUE(store().gameTutsDone);
    EXPECT_TRUE(store().comboExplain);
    EXPECT_FALSE(tutorial->ActiveSelf());
}

// Both calls return to the index the sequence started with, not to 0. They differ in what is
// visible: a replay shows panel 0 again, a clear leaves no panel active.
TEST_F(LevelTutorialTest, ReplayAndClearGoBackToTheStart) {
    Build(1);
    sequence->ShowNext();
    sequence->ShowNext();
    sequence->ReplayTut();
    EXPECT_EQ(sequence->index, 1);
    EXPECT_EQ(ShownPanel(), 0);
    sequence->ShowNext();
    sequence->ClearTuts();
    EXPECT_EQ(ShownPanel(), -1);
    EXPECT_EQ(sequence->index, 1);
}

struct DoneCase {
    bool gameTutsDone;
    bool comboExplain;
    bool hidden;
};

class LevelTutorialDoneTest : public LevelTutorialTest, public ::testing::WithParamInterface<DoneCase> {};

// The flags are written before Build because the sequence decides at its start whether to stay
// visible. One flag alone is not enough to hide it.
TEST_P(LevelTutorialDoneTest, TheLevelTutorialIsDoneOnlyWithBothFlags) {
    store().gameTutsDone = GetParam().gameTutsDone;
    store().comboExplain = GetParam().comboExplain;
    Build(1);
    EXPECT_EQ(!tutorial->ActiveSelf(), GetParam().hidden);
}

INSTANTIATE_TEST_SUITE_P(Flags, LevelTutorialDoneTest,
                         ::testing::Values(DoneCase{false, false, false}, DoneCase{true, false, false},
                                           DoneCase{false, true, false}, DoneCase{true, true, true}));

// Set up by hand instead of through Build, so that the navigation bar is wired before the object
// becomes active. isGameplayTut keeps its default, which makes the skip set the menu flag.
TEST_F(LevelTutorialTest, TheMenuTutorialSetsItsOwnFlagAndShowsTheNavigationBar) {
    engine::GameObject* bar = world().CreateObject("NavigationBar");
    bar->SetActive(false);
    tutorial = world().CreateObject("Tutorial");
    tutorial->SetActive(false);
    sequence = tutorial->AddComponent<TutorialsSequence>();
    sequence->navigationBar = bar;
    sequence->tutsPanel.emplace_back(world().CreateObject("Panel", tutorial));
    tutorial->SetActive(true);
    harness().Frames(1);
    sequence->SkipTut();
    EXPECT_TRUE(store().menuTutsDone);
    EXPECT_FALSE(store().gameTutsDone);
    EXPECT_TRUE(bar->ActiveSelf());
}

// The button finds its sequence two levels up, through the panel, as soon as it is added; no frame
// runs before the check.
TEST_F(LevelTutorialTest, ANextButtonInsideAPanelForwardsOnlyWhileEnabled) {
    Build(1);
    engine::GameObject* panel = sequence->tutsPanel[0].Get();
    auto* next = world().CreateObject("NextButton", panel)->AddComponent<TutorialNextOverride>();
    EXPECT_EQ(next->tutSequence.Get(), sequence);
    next->SetEnabled(false);
    next->ShowNext();
    EXPECT_TRUE(steps.empty());
    next->SetEnabled(true);
    next->ShowNext();
    EXPECT_EQ(steps, (std::vector<int>{1}));
}

TEST_F(LevelTutorialTest, ANextButtonWithoutASequenceDoesNothing) {
    auto* next = world().CreateObject("NextButton")->AddComponent<TutorialNextOverride>();
    next->ShowNext();
    EXPECT_TRUE(steps.empty());
}

}  // namespace
}  // namespace sarvoli
