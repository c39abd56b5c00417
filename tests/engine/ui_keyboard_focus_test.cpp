// Playing the interface with the keyboard: the focus visits the buttons a finger could press, in reading
// order, and Return presses the focused one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/headless/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui_test_canvas.h"

namespace engine {
namespace {

// Holds one canvas and a list of clicked names. Tests feed in keys one frame at a time through
// Visit and compare the names of the controls that hold the focus after each.
class KeyboardFocusTest : public ::testing::Test {
  protected:
    KeyboardFocus& focus() { return harness.world().Module<UiSystem>().Focus(); }

    // A 100 × 60 button whose top-left corner is at `topLeft` on the 1280 × 720 screen.
    Button* MakeButton(GameObject* parent, const std::string& name, Vec2 topLeft) {
        GameObject& object = ui_test::MakeTopLeft(parent, topLeft, {100, 60}, name)->gameObject();
        object.AddComponent<Image>();
        auto* button = object.AddComponent<Button>();
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    std::string FocusedName() {
        const Selectable* control = focus().Focused();
        // No focus reads as an empty name, so the lists from Visit can also show steps at which
        // nothing was focused.
        return control ? control->gameObject().Name() : "";
    }

    // The names the focus stops at after each key, one frame per key; Key::Back stands for Shift+Tab.
    std::vector<std::string> Visit(const std::vector<Key>& keys) {
        std::vector<std::string> names;
        for (const Key key : keys) {
            if (key == kShiftTab) {
                // Going backward is queued on the focus itself instead of being pressed as a key,
                // and takes effect in the frame below.
                focus().QueueBackward();
            } else {
                harness.PressKey(key);
            }
            harness.Frames(1);
            names.push_back(FocusedName());
        }
        return names;
    }

    static constexpr Key kShiftTab = Key::Back;

    Harness harness;
    // Built from the harness, so it must stay declared after it: members are initialised in the
    // order they are declared.
    GameObject* canvas = ui_test::MakeCanvas(harness.world());
    std::vector<std::string> clicks;
};

using Names = std::vector<std::string>;

TEST_F(KeyboardFocusTest, TabVisitsTheButtonsInReadingOrderAndWrapsAround) {
    // Built out of order: the focus follows the screen, not the hierarchy. Two and Three share a row even
    // though Three sits a little higher.
    MakeButton(canvas, "Four", {100, 400});
    MakeButton(canvas, "Three", {600, 96});
    MakeButton(canvas, "One", {100, 100});
    MakeButton(canvas, "Two", {300, 100});
    EXPECT_EQ(FocusedName(), "") << "nothing has the focus before a key moves it";
    // Four buttons and five Tabs: the last one wraps from "Four" to "One".
    EXPECT_EQ(Visit({Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Tab}),
              (Names{"One", "Two", "Three", "Four", "One"}));
    EXPECT_EQ(Visit({kShiftTab, kShiftTab}), (Names{"Four", "Three"}));
    // Starting from "Three", Down and Right step forward like Tab and wrap past the end, while Up
    // and Left step back.
    EXPECT_EQ(Visit({Key::Down, Key::Right, Key::Up, Key::Left}), (Names{"Four", "One", "Four", "Three"}));
}

TEST_F(KeyboardFocusTest, ShiftTabFromNothingStartsAtTheLastButton) {
    MakeButton(canvas, "One", {100, 100});
    MakeButton(canvas, "Two", {300, 100});
    EXPECT_EQ(Visit({kShiftTab}), Names{"Two"});
}

TEST_F(KeyboardFocusTest, ReturnPressesTheFocusedButtonOnly) {
    MakeButton(canvas, "One", {100, 100});
    MakeButton(canvas, "Two", {300, 100});
    harness.PressKey(Key::Return);
    harness.Frames(1);
    EXPECT_TRUE(clicks.empty()) << "no focus, no press";
    // The stops are ignored here; two Tabs reach "Two" and Return presses it.
    Visit({Key::Tab, Key::Tab, Key::Return});
    EXPECT_EQ(clicks, Names{"Two"});
}

TEST_F(KeyboardFocusTest, ButtonsAFingerCannotPressAreLeftOut) {
    MakeButton(canvas, "Covered", {100, 100});
    MakeButton(canvas, "Off", {300, 100})->SetInteractable(false);
    MakeButton(canvas, "Hidden", {500, 100})->gameObject().SetActive(false);
    MakeButton(canvas, "Free", {700, 100});
    // A dialog on a canvas above, with its shade over the left part of the screen.
    GameObject* dialog = ui_test::MakeCanvas(harness.world(), 10);
    // The shade covers x 0 to 250 and so all of "Covered", which spans 100 to 200, but leaves
    // "Free" at 700 alone.
    ui_test::MakeTopLeft(dialog, {0, 0}, {250, 720}, "Shade")->gameObject().AddComponent<Image>();
    // Lies inside the shade's area too, but as a later sibling it is on top and can be pressed.
    MakeButton(dialog, "Ok", {100, 500});
    // Controls from both canvases share one order by screen position: "Free" at y 100, then "Ok"
    // at y 500, then round again.
    EXPECT_EQ(Visit({Key::Tab, Key::Tab, Key::Tab}), (Names{"Free", "Ok", "Free"}));

    dialog->SetActive(false);
    harness.Frames(1);
    // Closing the dialog must not move a focus that is still valid.
    EXPECT_EQ(FocusedName(), "Free");
    EXPECT_EQ(Visit({Key::Tab, Key::Tab}), (Names{"Covered", "Free"})) << "uncovered again";
}

TEST_F(KeyboardFocusTest, AFocusThatCanNoLongerBePressedIsDroppedAndItsRingGoes) {
    Button* one = MakeButton(canvas, "One", {100, 100});
    Visit({Key::Tab});
    DrawList list;
    harness.world().Module<UiSystem>().AppendDrawCommands(list, {1280, 720});
    const auto ring = [](const DrawCommand& command) {
        return command.sprite && command.sprite->name == "focus ring";
    };
    ASSERT_EQ(std::ranges::count_if(list.commands, ring), 1);
    EXPECT_TRUE(list.commands.back().sprite && list.commands.back().sprite->name == "focus ring")
        << "drawn over everything";
    // The button is 100 wide and the ring reaches 8 pixels beyond it on each side.
    EXPECT_FLOAT_EQ(list.commands.back().size.x, 116);

    one->SetInteractable(false);
    // No frame has run since the button was disabled, so asking for the focus must itself notice
    // that the control is no longer usable.
    EXPECT_EQ(focus().Focused(), nullptr);
    // The draw call appends, so the old ring would be counted again without this.
    list.commands.clear();
    harness.world().Module<UiSystem>().AppendDrawCommands(list, {1280, 720});
    EXPECT_EQ(std::ranges::count_if(list.commands, ring), 0);
}

TEST_F(KeyboardFocusTest, LeftAndRightMoveAFocusedSliderByAStep) {
    GameObject& track = ui_test::MakeTopLeft(canvas, {100, 100}, {300, 30}, "Volume")->gameObject();
    track.AddComponent<Image>();
    auto* slider = track.AddComponent<Slider>();
    slider->SetMinValue(-80);
    slider->SetMaxValue(0);
    slider->SetValue(-40);
    MakeButton(canvas, "Close", {100, 300});
    focus().ClaimArrows(KeyboardFocus::Arrows::Horizontal);  // a focused slider takes them all the same
    EXPECT_EQ(Visit({Key::Tab, Key::Right, Key::Right, Key::Left}),
              (Names{"Volume", "Volume", "Volume", "Volume"}));
    // A step is 80 / 20 = 4, so the value goes -40, -36, -32 and back to -36.
    EXPECT_FLOAT_EQ(slider->Value(), -36) << "a twentieth of 80 decibels a step";
    slider->SetWholeNumbers(true);
    Visit({Key::Left});
    // With whole numbers on, a step is 1 instead of 4.
    EXPECT_FLOAT_EQ(slider->Value(), -37);
    // Down still leaves the slider, as it takes the left and right arrows for itself and just
    // those.
    EXPECT_EQ(Visit({Key::Down, Key::Return}), (Names{"Close", "Close"}));
    EXPECT_EQ(clicks, Names{"Close"});
}

TEST_F(KeyboardFocusTest, ArrowsAScreenClaimsAreLeftToIt) {
    MakeButton(canvas, "One", {100, 100});
    MakeButton(canvas, "Two", {300, 100});
    focus().ClaimArrows(KeyboardFocus::Arrows::Horizontal);
    focus().ClaimArrows(KeyboardFocus::Arrows::Horizontal);
    // Right and Left do nothing while the horizontal arrows are claimed, but Down still moves:
    // first to "One", later to "Two".
    EXPECT_EQ(Visit({Key::Right, Key::Down, Key::Left, Key::Down}), (Names{"", "One", "One", "Two"}));
    focus().ReleaseArrows(KeyboardFocus::Arrows::Horizontal);
    EXPECT_EQ(Visit({Key::Right}), Names{"Two"}) << "claimed twice, released once: still claimed";
    focus().ReleaseArrows(KeyboardFocus::Arrows::Horizontal);
    // The second release balances the second claim, so Right moves again and wraps from "Two" to
    // "One".
    EXPECT_EQ(Visit({Key::Right}), Names{"One"});
}

}  // namespace
}  // namespace engine
