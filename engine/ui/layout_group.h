#pragma once

#include <vector>

#include "engine/core/vec2.h"
#include "engine/render/draw_list.h"
#include "engine/ui/layout_component.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/layout_input.h"

namespace engine {

class RectTransform;

// Inner margins of a layout group, canvas units.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Base of the layout groups: places the active children that have a RectTransform inside its rectangle
// less the padding, and reports the size that needs as its own
// layout input. Groups work from the top-left corner like reading order; `childAlignment` (one of the nine
// TextAlign anchors) places the children's block when it is smaller than the space. A placed child gets
// its anchors moved to the group's top-left on the placed axis, so groups own their children's placement.
class LayoutGroup : public LayoutComponent, public ILayoutInput, public ILayoutController {
  public:
    Padding padding;
    TextAlign childAlignment = TextAlign::TopLeft;

    void CalculateLayoutInputHorizontal() override;

    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }

  protected:
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float TotalMin(int axis) const { return totalMin_[axis]; }
    float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexible(int axis) const { return totalFlexible_[axis]; }

    // Padding across one axis (left + right, or top + bottom), and the leading side (left, or top).
    float PaddingAlong(int axis) const;
    float LeadingPadding(int axis) const;
    // 0 = left / top, 0.5 = centre, 1 = right / bottom.
    float AlignmentOnAxis(int axis) const;
    // Where a block of `requiredSpaceWithoutPadding` starts, from the leading edge, under the alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    Vec2 OwnSize() const;

    // Places and sizes a child `position` from the group's leading edge (left, or top going down).
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

    void HashSettings(LayoutHash& hash) const override;
    virtual void HashGroupSettings(LayoutHash& hash) const = 0;

  private:
    std::vector<RectTransform*> CurrentRectChildren() const;

    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
