#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

// A row or a column of children with `spacing` between them (canvas units). With "control child size" on
// an axis the group sizes its children on it from their layout sizes (min, then up to preferred as space
// allows, then shared out by flexible size); off, children keep their own size. "Force expand" makes every
// child flexible on that axis, so they share the leftover space. Across the row (or column) a controlled
// child fills the group's inner size when it is flexible and is at most its preferred size otherwise.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

  protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);
    void HashGroupSettings(LayoutHash& hash) const override;

  private:
    struct ChildSizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    ChildSizes SizesOf(const RectTransform& child, int axis) const;
    bool ControlsSize(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool ForcesExpand(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    void SetChildrenAcross(int axis);
    void SetChildrenAlong(int axis);
};

}  // namespace engine
