/*
 * Simulates fingers on a headless 1280 × 720 screen and checks which buttons click, in what order,
 * and how they look in each state. The fixture's buttons append their name to one shared list when
 * clicked, so a test builds a canvas, sends touches through the harness and compares that list,
 * order included. Tests that press and lift a finger themselves must run a frame after each step
 * for it to take effect, while a tap can be checked straight away. Where a test has several phases
 * it clears the list between them, or earlier clicks would be counted again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/harness.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui_test_canvas.h"

namespace engine {
namespace {

class ButtonTest : public ::testing::Test {
  protected:
    World& world() { return harness.world(); }

    GameObject* MakeCanvas(int sortOrder = 0) { return ui_test::MakeCanvas(world(), sortOrder); }

    // A 100 × 100 button whose centre is `centre` pixels from the top left (on the 1280 × 720 screen).
    Button* MakeButton(GameObject* parent, const std::string& name, Vec2 centre) {
        // The helper wants a top-left corner, so half the size is taken off the centre: a centre
        // of {200, 200} gives a button covering 150 to 250 on both axes.
        GameObject& object =
            ui_test::MakeTopLeft(parent, centre - Vec2{50, 50}, {100, 100}, name)->gameObject();
        // The Image is what a raycast hits. With its raycastTarget off, a finger finds nothing
        // here, as the last test shows.
        object.AddComponent<Image>();
        auto* button = object.AddComponent<Button>();
        // The name is captured by copy because the parameter is a reference that may be gone by
        // the time of the click.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    Harness harness;
    std::vector<std::string> clicks;
};

using Clicks = std::vector<std::string>;

TEST_F(ButtonTest, TapClicksOnce) {
    MakeButton(MakeCanvas(), "Play", {200, 200});
    // Ten pixels off the centre on both axes, still inside the 150 to 250 square.
    harness.Tap({210, 190});
    EXPECT_EQ(clicks, Clicks{"Play"});
    // Further frames without a finger must not repeat the click.
    harness.Frames(3);
    EXPECT_EQ(clicks, Clicks{"Play"});
}

TEST_F(ButtonTest, SceneWiredListenersRunFirstAndSurviveRemoveAllListeners) {
    Button* button = MakeButton(MakeCanvas(), "Play", {200, 200});
    // Added after the run-time listener from MakeButton, yet expected to run before it.
    button->onClick.AddPersistentListener([this] { clicks.push_back("wired"); });
    harness.Tap({200, 200});
    EXPECT_EQ(clicks, (Clicks{"wired", "Play"}));

    clicks.clear();
    // Drops the "Play" listener from MakeButton; the persistent one stays.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { clicks.push_back("added later"); });
    button->onClick.AddPersistentListener([this] { clicks.push_back("wired second"); });
    harness.Tap({200, 200});
    EXPECT_EQ(clicks, (Clicks{"wired", "wired second", "added later"}));

    clicks.clear();
    button->onClick.RemoveAllListeners();
    harness.Tap({200, 200});
    EXPECT_EQ(clicks, (Clicks{"wired", "wired second"}));
    // The two kinds are counted apart: ListenerCount leaves the persistent ones out, so it is 0
    // while two are still wired.
    EXPECT_EQ(button->onClick.PersistentListenerCount(), 2u);
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
}

TEST_F(ButtonTest, RunTimeListenersCanBeRemovedOneByOne) {
    Button* button = MakeButton(MakeCanvas(), "Play", {200, 200});
    // The returned id is the handle for removing this one listener and leaving "Play" in place.
    const SubscriptionId extra = button->onClick.AddListener([this] { clicks.push_back("extra"); });
    button->onClick.RemoveListener(extra);
    harness.Tap({200, 200});
    EXPECT_EQ(clicks, Clicks{"Play"});
}

TEST_F(ButtonTest, ClicksWorkWhileTheGameIsPaused) {
    MakeButton(MakeCanvas(), "Resume", {200, 200});
    // A pause menu depends on this: input and clicks must not wait for scaled game time.
    world().time().timeScale = 0;
    harness.Tap({200, 200});
    EXPECT_EQ(clicks, Clicks{"Resume"});
}

TEST_F(ButtonTest, AListenerAddedDuringAClickWaitsForTheNextClick) {
    Button* button = MakeButton(MakeCanvas(), "Play", {200, 200});
    // Persistent listeners run first, so "late" is added before the run-time listeners have had
    // their turn. It must still be left out of the click in progress.
    button->onClick.AddPersistentListener(
        [this, button] { button->onClick.AddListener([this] { clicks.push_back("late"); }); });
    harness.Tap({200, 200});
    EXPECT_EQ(clicks, Clicks{"Play"});
}

TEST_F(ButtonTest, PressThatEndsOverAnotherButtonClicksNeither) {
    GameObject* canvas = MakeCanvas();
    MakeButton(canvas, "A", {200, 200});
    MakeButton(canvas, "B", {400, 200});
    // A covers x from 150 to 250 and B from 350 to 450, so the finger goes down on A and lifts on
    // B. A click needs both on the same button.
    ui_test::DragFinger(harness, {{200, 200}, {400, 200}});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, PressThatLeavesAndComesBackStillClicks) {
    MakeButton(MakeCanvas(), "A", {200, 200});
    // {600, 600} is outside the button and {220, 220} is inside again. Where the finger lifts
    // decides, not the path it took.
    ui_test::DragFinger(harness, {{200, 200}, {600, 600}, {220, 220}});
    EXPECT_EQ(clicks, Clicks{"A"});
}

TEST_F(ButtonTest, TopmostOverlappingButtonWins) {
    GameObject* canvas = MakeCanvas();
    MakeButton(canvas, "Under", {200, 200});
    MakeButton(canvas, "Over", {250, 200});  // later sibling: drawn on top
    // Under covers x from 150 to 250 and Over from 200 to 300, so 225 lies in both.
    harness.Tap({225, 200});
    EXPECT_EQ(clicks, Clicks{"Over"});

    clicks.clear();
    harness.Tap({160, 200});  // only the lower one is there
    EXPECT_EQ(clicks, Clicks{"Under"});
}

TEST_F(ButtonTest, HigherCanvasSortOrderIsOnTopWhateverTheCreationOrder) {
    // The popup is created first, so creation order alone would put the background over it.
    MakeButton(MakeCanvas(5), "Popup", {200, 200});
    MakeButton(MakeCanvas(0), "Background", {200, 200});
    harness.Tap({200, 200});
    EXPECT_EQ(clicks, Clicks{"Popup"});
}

TEST_F(ButtonTest, ChildTextOfAButtonClicksTheButton) {
    Button* button = MakeButton(MakeCanvas(), "Play", {200, 200});
    // The label fills the button, so the tap lands on the child's area and has to reach the Button
    // on its parent.
    ui_test::MakeStretched(&button->gameObject(), "Label")->gameObject().AddComponent<Text>("Play");
    harness.Tap({200, 200});
    EXPECT_EQ(clicks, Clicks{"Play"});
}

TEST_F(ButtonTest, NonInteractableButtonDoesNotClickAndStillCatchesTheFinger) {
    GameObject* canvas = MakeCanvas();
    MakeButton(canvas, "Under", {200, 200});
    Button* over = MakeButton(canvas, "Over", {200, 200});
    // Both buttons cover the same square. An empty list therefore proves two things: Over did not
    // click, and the tap did not fall through to Under.
    over->SetInteractable(false);
    harness.Tap({200, 200});
    EXPECT_TRUE(clicks.empty());

    Description description;
    over->Describe(description);
    EXPECT_EQ(description.interactable, false);
}

TEST_F(ButtonTest, CanvasGroupSwitchesInteractionAndRaycastsForItsSubtree) {
    GameObject* canvas = MakeCanvas();
    MakeButton(canvas, "Under", {200, 200});
    // The group sits on a panel that holds Over but not Under, so its switches must affect the one
    // and not the other.
    GameObject* panel = &ui_test::MakeStretched(canvas, "Panel")->gameObject();
    auto* group = panel->AddComponent<CanvasGroup>();
    Button* over = MakeButton(panel, "Over", {200, 200});

    // The button's own flag is untouched; the group above it turns it off. It still blocks the
    // finger, so Under gets no click either.
    group->interactable = false;
    EXPECT_FALSE(over->IsInteractable());
    harness.Tap({200, 200});
    EXPECT_TRUE(clicks.empty());

    // Interaction is switched back on first, so that blocksRaycasts alone explains why the tap now
    // passes through to Under.
    group->interactable = true;
    group->blocksRaycasts = false;
    harness.Tap({200, 200});
    EXPECT_EQ(clicks, Clicks{"Under"});
}

TEST_F(ButtonTest, HiddenButtonCannotBeClicked) {
    GameObject* canvas = MakeCanvas();
    MakeButton(canvas, "Under", {200, 200});
    Button* over = MakeButton(canvas, "Over", {200, 200});
    // Unlike a button that is merely not interactable, an inactive one does not catch the finger.
    over->gameObject().SetActive(false);
    harness.Tap({200, 200});
    EXPECT_EQ(clicks, Clicks{"Under"});

    clicks.clear();
    canvas->SetActive(false);
    harness.Tap({200, 200});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, ButtonHiddenWhileHeldDoesNotClick) {
    Button* button = MakeButton(MakeCanvas(), "Play", {200, 200});
    harness.FingerDown(0, {200, 200});
    // This frame lets the press register before the button is hidden.
    harness.Frames(1);
    button->gameObject().SetActive(false);
    harness.FingerUp(0);
    harness.Frames(1);
    // The button comes back after the finger has lifted. The old press must be forgotten and not
    // turn into a late click.
    button->gameObject().SetActive(true);
    harness.Frames(1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, CancelledFingerClicksNothing) {
    MakeButton(MakeCanvas(), "Play", {200, 200});
    harness.FingerDown(0, {200, 200});
    harness.Frames(1);
    // A cancel ends the touch without a release, so the press is dropped even though the finger
    // never left the button.
    harness.input().QueueFingerCancel(0);
    harness.Frames(1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, TwoFingersOnTwoButtonsClickBoth) {
    GameObject* canvas = MakeCanvas();
    MakeButton(canvas, "A", {200, 200});
    MakeButton(canvas, "B", {400, 200});
    harness.FingerDown(0, {200, 200});
    harness.FingerDown(1, {400, 200});
    harness.Frames(1);
    // Finger 1 lifts before finger 0 in the same frame, yet A is expected first: the clicks do not
    // follow the order of these two calls.
    harness.FingerUp(1);
    harness.FingerUp(0);
    harness.Frames(1);
    EXPECT_EQ(clicks, (Clicks{"A", "B"}));
}

TEST_F(ButtonTest, StateTintsTheTargetImageWithoutTouchingItsColour) {
    Button* button = MakeButton(MakeCanvas(), "Play", {200, 200});
    auto* image = button->gameObject().GetComponent<Image>();
    // A colour other than white shows whether the state tint is kept apart from the image's own
    // colour.
    image->color = Color::Red;
    harness.FingerDown(0, {200, 200});
    harness.Frames(1);
    EXPECT_EQ(button->State(), SelectionState::Pressed);
    EXPECT_EQ(image->StateTint(), button->colors.pressed);
    harness.FingerUp(0);
    harness.Frames(1);
    EXPECT_EQ(image->StateTint(), button->colors.normal);

    // No frame runs between this call and the checks, so the state must change at once.
    button->SetInteractable(false);
    EXPECT_EQ(button->State(), SelectionState::Disabled);
    const DrawList list = world().Module<Renderer>().BuildDrawList({1280, 720});
    ASSERT_EQ(list.commands.size(), 1u);
    const Color disabled = button->colors.disabled;
    // The drawn tint is the image's colour times the state tint. Red has no green or blue, so
    // those stay 0 and the disabled tint's red and alpha remain.
    EXPECT_EQ(list.commands[0].tint, (Color{disabled.r, 0, 0, disabled.a}));
    EXPECT_EQ(image->color, Color::Red);
}

// A disabled button's face fades; its label darkens instead, so it can still be read, and is as before
// once the button works again. A refused click says so to whoever listens.
TEST_F(ButtonTest, ADisabledButtonDarkensItsLabelAndRefusesClicks) {
    Button* button = MakeButton(MakeCanvas(), "Play", {200, 200});
    GameObject& label =
        ui_test::MakeTopLeft(&button->gameObject(), {0, 0}, {100, 100}, "Label")->gameObject();
    auto* text = label.AddComponent<Text>("Play", 20.0f);
    text->color = Color::White;
    // Captured by reference below, so it has to outlive both taps; it does, as a local of the test
    // body.
    int refused = 0;
    button->onRefused.AddListener([&refused] { ++refused; });
    button->SetInteractable(false);
    EXPECT_EQ(text->StateTint(), button->colors.disabledLabel);
    EXPECT_EQ(text->color, Color::White) << "its own colour is left alone";
    harness.Tap({200, 200});
    EXPECT_EQ(clicks, Clicks{});
    EXPECT_EQ(refused, 1);
    button->SetInteractable(true);
    EXPECT_EQ(text->StateTint(), Color::White);
    harness.Tap({200, 200});
    EXPECT_EQ(clicks, Clicks{"Play"});
    // Still 1: an accepted click must not count as a refusal.
    EXPECT_EQ(refused, 1);
}

TEST_F(ButtonTest, RaycastTopmostReportsWhatIsUnderAPoint) {
    Button* button = MakeButton(MakeCanvas(), "Play", {200, 200});
    UiSystem& ui = world().Module<UiSystem>();
    // Asked without running a frame first, so the answer must be right as soon as the button is
    // built.
    EXPECT_EQ(ui.RaycastTopmost({200, 200}), &button->gameObject());
    EXPECT_EQ(ui.RaycastTopmost({600, 600}), nullptr);
    button->gameObject().GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(ui.RaycastTopmost({200, 200}), nullptr);
}

}  // namespace
}  // namespace engine
