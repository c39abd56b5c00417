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

    void OnPointerClick(const PointerEvent& pointer) override;
    // Runs the click now, as a finger would (nothing happens unless active and interactable).
    void Press();
    void Describe(Description& description) const override;
};

}  // namespace engine
