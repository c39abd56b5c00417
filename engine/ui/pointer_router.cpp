/*
 * Tracks a Press for a finger from touch-down to lift and turns it into calls on controls and drag
 * handlers. Update reads the fingers each frame and passes them to Down, Move or Up; the presses_
 * list carries the state between frames. Targets are found by raycasting and climbing the parents,
 * then kept as weak references that are read again on later events, because the objects may be
 * destroyed in between. Wheel steps take a separate path to a scroll view, starting from the last
 * finger position.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

namespace engine {

namespace {

// A finger without an entry in Touches() counts as not cancelled.
bool WasCancelled(const InputSystem& input, int finger) {
    for (const Touch& touch : input.Touches()) {
        if (touch.fingerId == finger) {
            return touch.phase == TouchPhase::Canceled;
        }
    }
    return false;
}

}  // namespace

void PointerRouter::Update(InputSystem& input) {
    if (input.Fingers().empty() && presses_.empty() && input.ScrollDelta() == 0) {
        return;
    }
    // Layout is settled before the raycasts below, so they test current rectangles and not those
    // from before the latest change.
    ui_.UpdateLayout();
    const std::vector<Finger> fingers = input.Fingers();
    for (const Finger& finger : fingers) {
        lastPointer_ = finger.screenPosition;
        const auto press = std::find_if(presses_.begin(), presses_.end(),
                                        [&finger](const Press& p) { return p.finger == finger.index; });
        if (press == presses_.end()) {
            if (!finger.up) {
                Down(finger);
            }
        } else if (finger.up) {
            // The press is copied and erased before Up runs, because erase invalidates the
            // iterator and Up still needs the data for its callbacks.
            const Press ended = *press;
            presses_.erase(press);
            Up(ended, WasCancelled(input, finger.index));
        } else {
            Move(*press, finger);
        }
    }
    // Presses whose finger is no longer reported are dropped, so a later finger with the same
    // index can't continue an old press.
    std::erase_if(presses_, [&fingers](const Press& press) {
        return std::none_of(fingers.begin(), fingers.end(),
                            [&press](const Finger& f) { return f.index == press.finger; });
    });
    if (input.ScrollDelta() != 0) {
        Wheel(input.ScrollDelta());
    }
}

void PointerRouter::Down(const Finger& finger) {
    Press press;
    press.finger = finger.index;
    press.pressPosition = finger.screenPosition;
    press.position = finger.screenPosition;
    Selectable* selectable = nullptr;
    Component* dragTarget = nullptr;
    if (const GameObject* hit = ui_.RaycastTopmost(finger.screenPosition)) {
        selectable = SelectableAbove(*hit);
        dragTarget = DragHandlerAbove(*hit);
    }
    press.pressed = selectable;
    press.dragTarget = dragTarget;
    const PointerEvent event{finger.index, finger.screenPosition, finger.screenPosition, {}};
    if (selectable) {
        selectable->OnPointerDown(event);
    }
    // A handler without a threshold starts its drag on touch-down, before any movement; the others
    // wait for Move to measure the distance.
    if (IDragHandler* handler = AsDragHandler(dragTarget); handler && !handler->UsesDragThreshold()) {
        BeginDrag(press, *handler, event);
    }
    presses_.push_back(press);
}

void PointerRouter::BeginDrag(Press& press, IDragHandler& handler, const PointerEvent& event) {
    press.dragging = true;
    // A drag that belongs to something else than the pressed control (a scroll view around a button)
    // takes the finger away from the control: no click.
    Selectable* pressed = press.pressed.Get();
    // When the pressed control is itself the drag target it keeps the press and can still click on
    // release.
    if (pressed && static_cast<Component*>(pressed) != press.dragTarget.Get()) {
        pressed->CancelPress();
        press.pressed.Reset();
        press.eligibleForClick = false;
    }
    handler.OnBeginDrag(event);
}

void PointerRouter::Move(Press& press, const Finger& finger) {
    const Vec2 delta = finger.screenPosition - press.position;
    if (delta == Vec2{}) {
        return;
    }
    press.position = finger.screenPosition;
    const PointerEvent event{press.finger, press.position, press.pressPosition, delta};
    IDragHandler* handler = AsDragHandler(press.dragTarget.Get());
    // The distance is measured from the touch-down point, not summed over events: with a threshold
    // of 10, moving from (100, 100) to (106, 108) is exactly 10 and starts the drag. The same
    // event then also goes to OnDrag.
    if (handler && !press.dragging &&
        Distance(press.position, press.pressPosition) >= ui_.dragThresholdPixels) {
        BeginDrag(press, *handler, event);
    }
    if (handler && press.dragging) {
        handler->OnDrag(event);
    }
    if (Selectable* pressed = press.pressed.Get()) {
        pressed->SetPointerInside(SelectableAt(press.position) == pressed);
    }
}

void PointerRouter::Up(const Press& press, bool cancelled) {
    const PointerEvent event{press.finger, press.position, press.pressPosition, {}};
    if (IDragHandler* handler = AsDragHandler(press.dragTarget.Get()); handler && press.dragging) {
        handler->OnEndDrag(event);
    }
    Selectable* pressed = press.pressed.Get();
    if (!pressed) {
        return;
    }
    // Decided before OnPointerUp, so changes that callback makes to the hierarchy don't affect the
    // decision. A cancelled touch still gets OnPointerUp, but no click.
    const bool clicks = press.eligibleForClick && !cancelled && SelectableAt(press.position) == pressed;
    pressed->OnPointerUp(event);
    if (clicks) {
        pressed->OnPointerClick(event);
    }
}

void PointerRouter::Wheel(float steps) {
    if (ScrollRect* target = WheelTarget()) {
        target->Scroll(steps);
    }
}

ScrollRect* PointerRouter::WheelTarget() {
    if (lastPointer_) {
        if (const GameObject* hit = ui_.RaycastTopmost(*lastPointer_)) {
            for (const GameObject* object = hit; object; object = object->Parent()) {
                if (ScrollRect* scroll = UiParts::Of(*object).scrollRect;
                    scroll && scroll->IsActiveAndEnabled()) {
                    return scroll;
                }
            }
        }
    }
    // No pointer position over a scroll view (a mouse that has not clicked yet): the topmost one.
    ScrollRect* topmost = nullptr;
    const ScreenProjection projection = ui_.Projection();
    for (Canvas* canvas : ui_.Canvases()) {
        UiTree::Walk(*canvas, projection, [&topmost](const UiNode& node) {
            if (ScrollRect* scroll = UiParts::Of(*node.object).scrollRect;
                scroll && scroll->IsActiveAndEnabled()) {
                // Each match replaces the previous one, so the last scroll view visited wins; this
                // is the topmost only while canvases and nodes are walked back to front.
                topmost = scroll;
            }
        });
    }
    return topmost;
}

Selectable* PointerRouter::SelectableAt(Vec2 screenPosition) {
    const GameObject* hit = ui_.RaycastTopmost(screenPosition);
    return hit ? SelectableAbove(*hit) : nullptr;
}

Selectable* PointerRouter::SelectableAbove(const GameObject& hit) {
    for (const GameObject* object = &hit; object; object = object->Parent()) {
        for (Selectable* selectable : UiParts::Of(*object).selectables) {
            if (selectable->IsActiveAndEnabled()) {
                return selectable;
            }
        }
    }
    return nullptr;
}

Component* PointerRouter::DragHandlerAbove(const GameObject& hit) {
    for (const GameObject* object = &hit; object; object = object->Parent()) {
        for (const auto& [component, handler] : UiParts::Of(*object).dragHandlers) {
            if (component->IsActiveAndEnabled()) {
                return component;
            }
        }
    }
    return nullptr;
}

// Finds the interface pointer by matching the component in its object's handler list. The enabled
// state is not checked here, so a handler disabled during a drag still gets OnDrag and OnEndDrag.
IDragHandler* PointerRouter::AsDragHandler(Component* component) {
    if (!component) {
        return nullptr;
    }
    for (const auto& [implementer, handler] : UiParts::Of(component->gameObject()).dragHandlers) {
        if (implementer == component) {
            return handler;
        }
    }
    return nullptr;
}

}  // namespace engine
