#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Graphic;

// The tints a control gives its target graphic in each state (multiplied with the graphic's own colour).
struct ColorBlock {
    Color normal = Color::White;
    Color pressed = Color::FromRgba8(200, 200, 200);
    Color disabled = Color::FromRgba8(200, 200, 200, 128);  // greyed and half transparent
    // What the control's own texts are tinted while it is disabled: dark, so a label stays readable over
    // the faded face, whatever its colour when enabled.
    Color disabledLabel = Color::FromRgba8(60, 60, 60);
};

enum class SelectionState { Normal, Pressed, Disabled };

// Base of the controls a finger presses: buttons and sliders. A control is interactable when its own flag
// is on and no enclosing CanvasGroup switches interaction off; a control that is not interactable still
// catches fingers through its raycast target (nothing under it reacts) but does nothing itself. The UiSystem
// routes a finger to the nearest control at or above the topmost raycast target it touched.
class Selectable : public Component {
  public:
    ColorBlock colors;
    // The graphic the state tints go to; when empty, the Image (else any graphic) on the same object.
    WeakRef<Graphic> targetGraphic;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // The own flag and every enclosing canvas group.
    bool IsInteractable() const;
    SelectionState State() const;
    Graphic* TargetGraphic() const;
    // Gives the target graphic the tint of the current state.
    void ApplyStateTint() const;

    // Called by the UiSystem's finger routing.
    virtual void OnPointerDown(const PointerEvent& pointer);
    virtual void OnPointerUp(const PointerEvent& pointer);
    virtual void OnPointerClick(const PointerEvent& /*pointer*/) {}
    // Whether the pressing finger is over this control (pressed look only while it is).
    void SetPointerInside(bool inside);
    // Drops the press without a click (the finger started to scroll instead).
    void CancelPress();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Tints the texts below the control for the disabled state or takes the tint off; only on a change.
    void TintLabels(bool disabled) const;

    bool interactable_ = true;
    mutable bool labelsDisabled_ = false;
    bool pressed_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
