/*
 * Clicks from a pointer and direct calls share one path through Press, which raises at most one
 * event per call.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent& /*pointer*/) {
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (IsInteractable()) {
        onClick.Invoke();
    } else {
        onRefused.Invoke();
    }
}

void Button::Describe(Description& description) const {
    description.interactable = IsInteractable();
}

}  // namespace engine
