/*
 * Moves a keyboard focus over the controls that can be pressed at this moment. The list of
 * reachable controls is rebuilt on each move instead of being stored, so it follows dialogs
 * opening and controls being disabled. Keys act on the focused control first where they can, and
 * otherwise shift the focus unless a screen has claimed the arrows. Backward steps are counted and
 * carried out later by the update.
 */
#include "engine/ui/keyboard_focus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Buttons whose centres are this close in height read as one row, left to right.
constexpr float kRowPixels = 24;

Vec2 CentreOf(const ScreenRect& rect) {
    return {rect.x + rect.w / 2, rect.y + rect.h / 2};
}

}  // namespace

std::optional<ScreenRect> KeyboardFocus::RectOf(const Selectable& control) {
    return ui_.ScreenRectOf(control.gameObject());
}

// Asks the interface which control is hit at this one's centre, so anything covering that point
// takes it out of reach. A control with no screen rectangle is unreachable too.
bool KeyboardFocus::CanReach(Selectable& control) {
    if (!control.IsActiveAndEnabled() || !control.IsInteractable()) {
        return false;
    }
    const std::optional<ScreenRect> rect = RectOf(control);
    return rect && ui_.SelectableAt(CentreOf(*rect)) == &control;
}

std::vector<Selectable*> KeyboardFocus::Reachable() {
    struct Placed {
        Selectable* control;
        Vec2 centre;
    };
    std::vector<Placed> placed;
    for (Selectable* control : ui_.Selectables()) {
        const bool focusable =
            dynamic_cast<Button*>(control) != nullptr || dynamic_cast<Slider*>(control) != nullptr;
        if (focusable && CanReach(*control)) {
            // The rectangle can be dereferenced because CanReach has just found one for the same
            // control.
            placed.push_back({control, CentreOf(*RectOf(*control))});
        }
    }
    // Heights are compared by 24-pixel band, not by distance, which keeps the ordering consistent
    // as a sort requires. Centres at 30 and 46 share band 1 and are ordered by x; one at 50 is in
    // band 2 and comes later. Equal positions keep the order of the interface's own list.
    std::ranges::stable_sort(placed, [](const Placed& a, const Placed& b) {
        const float rowA = std::floor(a.centre.y / kRowPixels);
        const float rowB = std::floor(b.centre.y / kRowPixels);
        return rowA != rowB ? rowA < rowB : a.centre.x < b.centre.x;
    });
    std::vector<Selectable*> controls;
    controls.reserve(placed.size());
    for (const Placed& entry : placed) {
        controls.push_back(entry.control);
    }
    return controls;
}

// An unreachable control is reported as null but not forgotten, so the focus shows again when,
// say, the dialog covering it closes.
Selectable* KeyboardFocus::Focused() {
    Selectable* control = focused_.Get();
    return control && CanReach(*control) ? control : nullptr;
}

bool KeyboardFocus::StepSlider(int direction) {
    auto* slider = dynamic_cast<Slider*>(Focused());
    if (!slider) {
        return false;
    }
    constexpr float kStepsPerRange = 20;
    const float step =
        slider->WholeNumbers() ? 1 : (slider->MaxValue() - slider->MinValue()) / kStepsPerRange;
    // A range of 0 to 10 moves by 0.5 a press. The key counts as handled whether or not the value
    // changes, so the focus does not slip off a slider at its end.
    slider->SetValue(slider->Value() + static_cast<float>(direction) * step);
    return true;
}

void KeyboardFocus::Move(int step) {
    const std::vector<Selectable*> controls = Reachable();
    if (controls.empty()) {
        focused_ = nullptr;
        return;
    }
    const auto at = std::ranges::find(controls, focused_.Get());
    const auto count = static_cast<long>(controls.size());
    long next = 0;
    if (at != controls.end()) {
        // Adding the count keeps the remainder from going negative: from index 0 of 3, a step of
        // -1 gives 2. This holds for steps no larger than the count.
        next = ((at - controls.begin()) + step + count) % count;
    } else if (step < 0) {
        next = count - 1;  // backwards from nothing starts at the end
    }
    focused_ = controls[static_cast<std::size_t>(next)];
}

bool KeyboardFocus::OnKey(Key key) {
    switch (key) {
        case Key::Tab:
            Move(1);
            return true;
        case Key::Right:
        case Key::Left:
            // A focused slider comes before any claim on the horizontal arrows; only when there is
            // none does the key go on to the claim check.
            if (StepSlider(key == Key::Right ? 1 : -1)) {
                return true;
            }
            if (ArrowsClaimed(Arrows::Horizontal)) {
                return false;
            }
            Move(key == Key::Right ? 1 : -1);
            return true;
        case Key::Down:
        case Key::Up:
            if (ArrowsClaimed(Arrows::Vertical)) {
                return false;
            }
            Move(key == Key::Down ? 1 : -1);
            return true;
        case Key::Return:
            // Going through Focused() means a remembered button that is now covered or disabled is
            // not pressed.
            if (auto* button = dynamic_cast<Button*>(Focused())) {
                button->Press();
                return true;
            }
            return false;
        default:
            return false;
    }
}

void KeyboardFocus::Update() {
    for (; backwardPending_ > 0; --backwardPending_) {
        Move(-1);
    }
}

void KeyboardFocus::ClaimArrows(Arrows arrows) {
    ++(arrows == Arrows::Horizontal ? horizontalClaims_ : verticalClaims_);
}

void KeyboardFocus::ReleaseArrows(Arrows arrows) {
    int& claims = arrows == Arrows::Horizontal ? horizontalClaims_ : verticalClaims_;
    // Stops at zero, so a surplus release cannot cancel out a later claim.
    claims = std::max(0, claims - 1);
}

bool KeyboardFocus::ArrowsClaimed(Arrows arrows) const {
    return (arrows == Arrows::Horizontal ? horizontalClaims_ : verticalClaims_) > 0;
}

}  // namespace engine
