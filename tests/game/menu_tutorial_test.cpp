/*
 * Checks how the menu tutorial unlocks buttons. The sequence raises a static step event that
 * button components listen to, while a separate lock component watches the store's flag for a
 * finished tutorial. Tests add the components, run a frame so that they take up their state, and
 * then advance, skip or raise steps by hand.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/shop/button_interact.h"
#include "game/shop/menu_tutorial_lock.h"
#include "game/shop/tutorials_sequence.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

using engine::Button;
using engine::GameObject;

// The menu tutorial with three panels and buttons that it keeps locked. The store has no scene changer
// here, so the buttons behave as they do outside the menu screen: they keep their state until the
// tutorial unlocks them.
class MenuTutorialTest : public testkit::ProgressFixture {
  protected:
    MenuTutorialTest() {
        GameObject* root = world().CreateObject("MenuTutorial");
        sequence = root->AddComponent<TutorialsSequence>();
        for (int i = 0; i < 3; ++i) {
            GameObject* panel = world().CreateObject("Panel", root);
            panel->SetActive(false);
            sequence->tutsPanel.push_back(panel);
        }
        // Starts the sequence at panel 1, so the first ShowNext raises step 1 and the second
        // raises step 2; the expected unlocks below rely on this.
        sequence->index = 1;
    }

    Button* LockedButton(const std::string& name) {
        auto* button = world().CreateObject(name)->AddComponent<Button>();
        button->SetInteractable(false);
        return button;
    }

    // Ties a button to the step from which it is unlocked, or with enableWhenDone to the end of
    // the tutorial. Call it before the frame in which the component is meant to start.
    ButtonInteract* Interact(Button* button, int displayedIndex, bool enableWhenDone = false) {
        auto* interact = button->gameObject().AddComponent<ButtonInteract>();
        interact->displayedIndex = displayedIndex;
        interact->enableWhenDone = enableWhenDone;
        return interact;
    }

    TutorialsSequence* sequence = nullptr;
};

TEST_F(MenuTutorialTest, StepsUnlockButtonsFromTheirStepOnAndNeverLockThem) {
    Button* early = LockedButton("Early");
    Button* late = LockedButton("Late");
    Interact(early, 1);
    Interact(late, 2);
    harness().Frames(1);
    EXPECT_FALSE(early->Interactable()) << "outside the menu screen a button keeps its state";

    sequence->ShowNext();  // panel 1, step 1
    EXPECT_TRUE(early->Interactable());
    EXPECT_FALSE(late->Interactable());

    sequence->ShowNext();  // panel 2, step 2
    EXPECT_TRUE(late->Interactable());

    // The event is static, so it can be raised without the sequence. Step 0 lies below the index
    // of both buttons, which would lock them again if the handler simply copied the comparison
    // into the button's state.
    TutorialsSequence::tutorialStep.Invoke(0);
    EXPECT_TRUE(early->Interactable()) << "a step event never locks";
}

TEST_F(MenuTutorialTest, SkippingUnlocksTutorialLockedButtonsOnTheNextFrameButNotThoseWaitingForTheEnd) {
    Button* whenDone = LockedButton("WhenDone");
    // Index 0 is reached by any step, so only enableWhenDone can hold this button back.
    Interact(whenDone, 0, true);
    // Made without LockedButton: the button starts usable, and the lock component itself has to
    // disable it.
    auto* shop = world().CreateObject("Shop")->AddComponent<Button>();
    shop->gameObject().AddComponent<MenuTutorialLock>();
    harness().Frames(1);
    EXPECT_FALSE(shop->Interactable()) << "locked while the tutorial is not done";

    sequence->SkipTut();
    EXPECT_TRUE(store().menuTutsDone);
    EXPECT_FALSE(whenDone->Interactable()) << "the skip's step came while the tutorial was not done yet";
    EXPECT_FALSE(shop->Interactable());

    // The lock notices the flag in its own update, not through the step event, so the button opens
    // one frame after the skip and the component then removes itself.
    harness().Frames(1);
    EXPECT_TRUE(shop->Interactable());
    EXPECT_EQ(shop->gameObject().GetComponent<MenuTutorialLock>(), nullptr) << "its work is done";
}

TEST_F(MenuTutorialTest, ADoneTutorialUnlocksAtOnce) {
    // The flag is set before the components exist, so they find the tutorial finished when they
    // start. No step is raised in this test, so index 5 plays no part in the unlocking.
    store().menuTutsDone = true;
    Button* whenDone = LockedButton("WhenDone");
    Interact(whenDone, 5, true);
    auto* shop = world().CreateObject("Shop")->AddComponent<Button>();
    shop->gameObject().AddComponent<MenuTutorialLock>();
    harness().Frames(1);
    EXPECT_TRUE(whenDone->Interactable());
    EXPECT_TRUE(shop->Interactable());
    EXPECT_EQ(shop->gameObject().GetComponent<MenuTutorialLock>(), nullptr);
}

TEST_F(MenuTutorialTest, AButtonStopsListeningWhenDisabled) {
    Button* button = LockedButton("Button");
    ButtonInteract* interact = Interact(button, 1);
    harness().Frames(1);
    interact->SetEnabled(false);
    // Step 3 is past the button's index of 1 and would unlock it if the component were still
    // listening.
    TutorialsSequence::tutorialStep.Invoke(3);
    EXPECT_FALSE(button->Interactable());
}

}  // namespace
}  // namespace sarvoli
