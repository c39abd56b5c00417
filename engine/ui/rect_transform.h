#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/description.h"
#include "engine/core/vec2.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// Where an interface element sits inside its parent's rectangle, in canvas units with y up.
//
// The anchors (0..1 of the parent rectangle, from its bottom-left corner) mark a reference box in the
// parent; the element's size is that box's size plus `sizeDelta` (so with both anchors at one point the size
// is `sizeDelta`, and with anchors (0, 0)–(1, 1) a `sizeDelta` of 0 fills the parent). The pivot (0..1 of the
// element, default the centre) is the point the element is placed by, scaled and rotated about: it lands at
// the point of the anchor box given by the pivot, moved by `anchoredPosition`.
//
// The element's own space has its origin at its pivot. The object's Transform contributes only its local
// scale and rotation (about the pivot, carried to the children), so scale "pop" tweens work on interface
// elements; its position is not used and not kept in sync: place elements with `anchoredPosition`, or
// with `SetScreenPosition` when something must line up with a point on the screen.
//
// The object of a Canvas is the root: its rectangle is the whole canvas (screen-space canvases) and its own
// anchors and position are not used.
class RectTransform : public Component {
  public:
    RectTransform() = default;
    // Anchors and pivot set together, for builders: `RectTransform(anchor, anchor, pivot)`.
    RectTransform(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot = {0.5f, 0.5f}, Vec2 anchoredPosition = {},
                  Vec2 sizeDelta = {100, 100});

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 anchorMin, Vec2 anchorMax);
    void SetPivot(Vec2 pivot);
    // Moving does not ask for a layout pass (position tweens run every frame); resizing does.
    void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
    void SetSizeDelta(Vec2 sizeDelta);

    // The rectangle in the element's own space (origin at the pivot) for a given parent rectangle.
    UiRect RectIn(const UiRect& parentRect) const;
    // Where the pivot sits in the parent's own space.
    Vec2 PivotPositionIn(const UiRect& parentRect) const;

    // The same against the live hierarchy (canvas units).
    UiRect Rect() const;
    Vec2 Size() const { return Rect().Size(); }
    // Sets `sizeDelta` so that the element is `size` canvas units big under its current anchors.
    void SetSize(Vec2 size);
    // One axis of SetSize: 0 horizontal, 1 vertical.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Screen pixels (origin top left, y down) at the current screen size.
    // The corners in the order bottom-left, top-left, top-right, bottom-right of the element.
    std::array<Vec2, 4> GetWorldCorners() const;
    // The pivot point on the screen: where effects fly to or from.
    Vec2 ScreenPosition() const;
    // Moves the element (through `anchoredPosition`) so that its pivot lands on `screenPosition`.
    void SetScreenPosition(Vec2 screenPosition);
    // The axis-aligned box around the element on the screen.
    ScreenRect ScreenRectangle() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The root of its canvas, or an object without a parent: placed by the canvas, not by its anchors.
    bool IsRoot() const;
    Vec2 ParentSize() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
