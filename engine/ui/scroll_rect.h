#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/core/vec2.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/persistent_event.h"

namespace engine {

class GameObject;
class RectTransform;
struct UiNode;

// A scroll view: `content` moves inside `viewport` (the scroll view's own rectangle when empty), which
// clips everything below it. A finger dragged past the UiSystem's drag threshold moves the content with it
// from where it touched down (so a tap on a button inside still clicks, and a drag does not); the mouse wheel
// scrolls the view under the last finger position (or the topmost one) by `scrollSensitivity` canvas units
// per step, vertically when the view scrolls vertically. Clamped movement keeps the viewport covered by
// the content (content smaller than the viewport stays at the side its pivot points to). With inertia the
// content coasts after release, keeping `decelerationRate` of its speed per second. Time is unscaled, so
// scroll views work in a paused game.
class ScrollRect : public Component, public IDragHandler {
  public:
    enum class MovementType { Clamped, Unrestricted };

    WeakRef<RectTransform> content;
    WeakRef<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 40;
    // The normalized position after the content moved (once per frame at most).
    PersistentEvent<Vec2> onValueChanged;

    const GameObject& ViewportObject() const;

    // 0 = left / bottom edge of the content in view, 1 = right / top edge; per axis.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);

    // Content-parent units per second.
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool Dragging() const { return dragging_; }

    // Wheel steps, positive when the wheel turns away from the user (towards the top of the content).
    void Scroll(float steps);

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

  protected:
    void LateUpdate() override;
    void OnDisable() override;

  private:
    struct Bounds {
        Vec2 min;
        Vec2 max;
    };

    UiNode ViewportNode() const;
    Bounds ContentBoundsInViewport(const UiNode& viewportNode) const;
    // How far (viewport units) the content must move to cover the viewport again.
    Vec2 ClampOffset() const;
    // Moves the content by a viewport-space offset on the axes that scroll.
    void MoveContent(Vec2 viewportOffset);
    // A screen-pixel offset in the content's parent space.
    Vec2 ScreenToParentVector(Vec2 screenOffset) const;
    Vec2 MaskAxes(Vec2 offset) const;
    void ClampContent();
    void SetNormalizedAxis(int axis, float position);
    void Coast(double deltaSeconds);

    bool dragging_ = false;
    Vec2 dragStartPointer_;  // screen pixels
    Vec2 dragStartContent_;  // content anchored position
    Vec2 velocity_;
    Vec2 lastContentPosition_;  // as of the last LateUpdate
    bool positionKnown_ = false;
};

}  // namespace engine
