#pragma once

#include <optional>
#include <vector>

#include "engine/core/life_token.h"
#include "engine/core/vec2.h"
#include "engine/input/touch.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Component;
class GameObject;
class IDragHandler;
class InputSystem;
class ScrollRect;
class Selectable;
class UiSystem;

// Turns the frame's fingers into presses, clicks and drags on interface controls (the UiSystem runs it in
// the Input phase). A finger that goes down on the screen presses the nearest enabled control at or above
// the topmost raycast target under it, and offers its drag to the nearest enabled drag handler there.
// When the finger comes up over the same control, still eligible, the control clicks.
class PointerRouter {
  public:
    explicit PointerRouter(UiSystem& ui) : ui_(ui) {}

    void Update(InputSystem& input);
    // The control a finger going down at `screenPosition` would press, or nullptr.
    Selectable* SelectableAt(Vec2 screenPosition);

  private:
    struct Press {
        int finger = 0;
        Vec2 pressPosition;
        Vec2 position;
        WeakRef<Selectable> pressed;
        WeakRef<Component> dragTarget;  // a component that is an IDragHandler
        bool dragging = false;
        bool eligibleForClick = true;
    };

    void Down(const Finger& finger);
    void Move(Press& press, const Finger& finger);
    void Up(const Press& press, bool cancelled);
    void Wheel(float steps);
    void BeginDrag(Press& press, IDragHandler& handler, const PointerEvent& event);

    ScrollRect* WheelTarget();
    static Selectable* SelectableAbove(const GameObject& hit);
    static Component* DragHandlerAbove(const GameObject& hit);
    static IDragHandler* AsDragHandler(Component* component);

    UiSystem& ui_;
    std::vector<Press> presses_;
    std::optional<Vec2> lastPointer_;
};

}  // namespace engine
