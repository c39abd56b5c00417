/*
 * Presses and drags a slider with a simulated finger, or sets its value directly, and checks the
 * value, the notifications and the anchors of its parts. Screen pixels equal canvas units, so a
 * press at x gives (x - 100) / 200 × 10 when the slider runs left to right. The slider shows its
 * value by moving the anchors of the fill and the handle, which is why the tests read anchors and
 * not sizes. A listener records the notified values in order, so unwanted or missing notifications
 * show up too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/headless/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui_test_canvas.h"

namespace engine {
namespace {

// A 0..10 slider whose track runs from x = 100 to x = 300 (y 100 to 120 on the screen), with a fill and a
// 20-pixel handle in stretched areas.
class SliderTest : public ::testing::Test {
  protected:
    SliderTest() {
        GameObject* object =
            &ui_test::MakeTopLeft(ui_test::MakeCanvas(world()), {100, 100}, {200, 20}, "Slider")
                 ->gameObject();
        object->AddComponent<Image>();
        slider = object->AddComponent<Slider>();
        // The slider moves the inner part's anchors, which are fractions of the area around it, so
        // each part gets a parent area of its own.
        slider->fillRect = MakeStretchedPart(MakeStretchedPart(object, "Fill Area"), "Fill");
        RectTransform* handle = MakeStretchedPart(MakeStretchedPart(object, "Handle Slide Area"), "Handle");
        // Once the slider brings the handle's left and right anchors together at the value, the
        // anchored width is zero and this 20 is the handle's whole width.
        handle->SetSizeDelta({20, 0});
        handle->gameObject().AddComponent<Image>();
        slider->handleRect = handle;
        slider->SetMaxValue(10);
        // Added last, so nothing done during setup can end up in the record.
        slider->onValueChanged.AddListener([this](float value) { changes.push_back(value); });
    }

    World& world() { return harness.world(); }

    static RectTransform* MakeStretchedPart(GameObject* parent, const char* name) {
        return ui_test::MakeStretched(parent, name);
    }
    // Takes the result of the other overload, so that an area and the part inside it can be made
    // in one nested call.
    static RectTransform* MakeStretchedPart(RectTransform* parent, const char* name) {
        return ui_test::MakeStretched(&parent->gameObject(), name);
    }

    Harness harness;
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, PressJumpsAndDragFollowsTheFinger) {
    // The handle sits at x 90 to 110 for value 0, so this press misses it and the value jumps to
    // (150 - 100) / 200 × 10 = 2.5.
    harness.FingerDown(0, {150, 110});
    harness.Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    harness.FingerMove(0, {250, 130});  // off the track vertically still drags
    harness.Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 7.5f);
    // Far beyond the track's end at 300, the value stops at the maximum.
    harness.FingerMove(0, {900, 110});
    harness.Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    harness.FingerUp(0);
    harness.Frames(1);
    // One notification for each change, and none for lifting the finger.
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 7.5f, 10}));
    EXPECT_FLOAT_EQ(slider->fillRect->AnchorMax().x, 1);
    EXPECT_FLOAT_EQ(slider->handleRect->AnchorMin().x, 1);
}

TEST_F(SliderTest, GrabbingTheHandleKeepsItUnderTheFinger) {
    slider->SetValue(5);  // handle over x 190..210
    // Drops the notification from SetValue so that the check below sees the press alone.
    changes.clear();
    // The press is 5 pixels right of the handle's centre at 200 and must not move it. That
    // distance is kept while dragging: 225 - 5 = 220 gives 120 / 200 × 10 = 6, where the bare
    // finger position would give 6.25.
    harness.FingerDown(0, {205, 110});
    harness.Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 5);
    EXPECT_TRUE(changes.empty());
    harness.FingerMove(0, {225, 110});
    harness.Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 6);
}

TEST_F(SliderTest, WholeNumbersRound) {
    slider->SetWholeNumbers(true);
    // 63 / 200 × 10 = 3.15, which rounds to 3.
    harness.FingerDown(0, {163, 110});
    harness.Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 3);
}

TEST_F(SliderTest, ValuesAreKeptInTheRange) {
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    slider->SetValue(-3);
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    slider->SetValue(4);
    // Lowering the maximum below the current value pulls the value down and notifies like any
    // other change.
    slider->SetMaxValue(3);
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1);
    // Listeners get the value after clamping: 10 and 0, not 42 and -3.
    EXPECT_EQ(changes, (std::vector<float>{10, 0, 4, 3}));

    // Skips the listeners but still updates the picture: 1.5 of 3 puts the fill's edge at 0.5, and
    // the record stays at four entries.
    slider->SetValueWithoutNotify(1.5f);
    EXPECT_FLOAT_EQ(slider->Value(), 1.5f);
    EXPECT_FLOAT_EQ(slider->fillRect->AnchorMax().x, 0.5f);
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(SliderTest, NonInteractableSliderIgnoresTheFinger) {
    slider->SetInteractable(false);
    // Left to right this press would give 7.5, so a value of 0 shows that both the press and the
    // drag were ignored.
    harness.FingerDown(0, {250, 110});
    harness.Frames(1);
    harness.FingerMove(0, {280, 110});
    harness.Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 0);
}

TEST_F(SliderTest, ReversedDirectionCountsFromTheOtherEnd) {
    slider->direction = SliderDirection::RightToLeft;
    harness.FingerDown(0, {150, 110});
    harness.Frames(1);
    // Measured from the right end: (300 - 150) / 200 × 10 = 7.5. The fill hangs on that end as
    // well, from 1 - 0.75 = 0.25 to 1.
    EXPECT_FLOAT_EQ(slider->Value(), 7.5f);
    EXPECT_FLOAT_EQ(slider->fillRect->AnchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(slider->fillRect->AnchorMax().x, 1);
}

}  // namespace
}  // namespace engine
