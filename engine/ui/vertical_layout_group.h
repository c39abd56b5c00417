/*
 * Runs the shared layout code for a vertical stack, passing axis 0 for widths and 1 for heights.
 */
#pragma once

#include "engine/ui/horizontal_or_vertical_layout_group.h"

namespace engine {

// Children stacked top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  public:
    void CalculateLayoutInputHorizontal() override {
        // The base step runs in this pass only; the vertical pass does not repeat it.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine
