/*
 * Keeps the press and interactability flags of a control and turns them into tints on its target
 * graphic and labels. Pointer events and SetInteractable change the flags, State derives the
 * current state from them and the enclosing canvas groups, and ApplyStateTint pushes out the
 * matching colours. Enabling registers the control with the UiSystem; disabling clears the press,
 * puts the tints back to white and unregisters it.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ApplyStateTint();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) {
        return false;
    }
    // The walk starts at the control's own object, so a CanvasGroup there counts too; a group that
    // is itself disabled is ignored.
    for (const GameObject* object = &gameObject(); object; object = object->Parent()) {
        const CanvasGroup* group = UiParts::Of(*object).canvasGroup;
        if (group && group->IsActiveAndEnabled() && !group->interactable) {
            return false;
        }
    }
    return true;
}

SelectionState Selectable::State() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    // A finger that slides off leaves pressed_ set, so sliding back shows Pressed again without a
    // new press.
    return pressed_ && pointerInside_ ? SelectionState::Pressed : SelectionState::Normal;
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* target = targetGraphic.Get()) {
        return target;
    }
    const UiParts& parts = UiParts::Of(gameObject());
    if (parts.image) {
        return parts.image;
    }
    return parts.graphics.empty() ? nullptr : parts.graphics.front();
}

void Selectable::TintLabels(bool disabled) const {
    if (disabled == labelsDisabled_) {
        return;
    }
    labelsDisabled_ = disabled;
    for (Text* text : gameObject().GetComponentsInChildren<Text>(true)) {
        text->SetStateTint(disabled ? colors.disabledLabel : Color::White);
    }
}

void Selectable::ApplyStateTint() const {
    // Labels come first because a control without a target graphic returns below and would
    // otherwise keep its old label tint.
    TintLabels(State() == SelectionState::Disabled);
    Graphic* target = TargetGraphic();
    if (!target) {
        return;
    }
    switch (State()) {
        case SelectionState::Normal:
            target->SetStateTint(colors.normal);
            break;
        case SelectionState::Pressed:
            target->SetStateTint(colors.pressed);
            break;
        case SelectionState::Disabled:
            target->SetStateTint(colors.disabled);
            break;
    }
}

void Selectable::OnPointerDown(const PointerEvent& /*pointer*/) {
    pressed_ = true;
    pointerInside_ = true;
    ApplyStateTint();
}

void Selectable::OnPointerUp(const PointerEvent& /*pointer*/) {
    CancelPress();
}

void Selectable::SetPointerInside(bool inside) {
    pointerInside_ = inside;
    ApplyStateTint();
}

void Selectable::CancelPress() {
    pressed_ = false;
    pointerInside_ = false;
    ApplyStateTint();
}

void Selectable::OnEnable() {
    world().Module<UiSystem>().Register(*this);
    ApplyStateTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    pointerInside_ = false;
    // White is the neutral tint, as tints multiply the graphic's own colour; colors.normal may be
    // something else.
    if (Graphic* target = TargetGraphic()) {
        target->SetStateTint(Color::White);
    }
    TintLabels(false);
    if (auto* ui = world().FindModule<UiSystem>()) {
        ui->Unregister(*this);
    }
}

}  // namespace engine
