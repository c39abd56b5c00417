#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

// Children side by side, left to right, with `spacing` between them (canvas units). With "control child
// size" on an axis the group sizes its children on it from their layout sizes (min, then up to preferred
// as space allows, then shared out by flexible size); off, children keep their own size. "Force expand"
// makes every child flexible on that axis, so they share the leftover space. Across the row (vertically)
// a controlled child fills the group's inner height when it is flexible and is at most its preferred
// height otherwise.
class HorizontalLayoutGroup final : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

  protected:
    void HashGroupSettings(LayoutHash& hash) const override;

  private:
    struct ChildSizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    // Axis 0 runs along the row, axis 1 across it.
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    ChildSizes SizesOf(const RectTransform& child, int axis) const;
    bool ControlsSize(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool ForcesExpand(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    void SetChildrenAcross(int axis);
    void SetChildrenAlong(int axis);
};

}  // namespace engine
