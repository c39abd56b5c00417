#pragma once

#include "engine/ui/persistent_event.h"
#include "engine/ui/selectable.h"

namespace engine {

// A control that clicks: a finger goes down and comes up again over the same button (the topmost raycast
// target under the finger belongs to it both times), and the button is active and interactable when the
// finger comes up. A finger that starts scrolling a scroll view, lands on another button or is cancelled
// clicks nothing. A button needs a raycast target (its Image, or a Text) on itself or below it.
class Button : public Selectable {
  public:
    PersistentEvent<> onClick;
    // A click on the active button while it is not interactable: the control may answer "not now".
    PersistentEvent<> onRefused;

    void OnPointerClick(const PointerEvent& pointer) override;
    // Runs the click now, as a finger would: onClick when active and interactable, onRefused when active
    // but not interactable, nothing when inactive.
    void Press();
    void Describe(Description& description) const override;
};

}  // namespace engine
