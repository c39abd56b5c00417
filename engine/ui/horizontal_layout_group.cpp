/*
 * Lays out a row in two steps per axis: CalcAlongAxis gathers the children's sizes into the
 * group's own totals, then the SetChildren methods size and place each child. Along the row the
 * second step reads those totals, so they must be calculated first. Both steps take child sizes
 * from SizesOf, so they agree on what each child asks for.
 */
#include "engine/ui/horizontal_layout_group.h"

#include <algorithm>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_math.h"

namespace engine {

HorizontalLayoutGroup::ChildSizes HorizontalLayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    ChildSizes sizes;
    if (ControlsSize(axis)) {
        sizes.min = LayoutUtility::MinSize(child.gameObject(), axis);
        sizes.preferred = LayoutUtility::PreferredSize(child.gameObject(), axis);
        sizes.flexible = LayoutUtility::FlexibleSize(child.gameObject(), axis);
    } else {
        sizes.min =
            ContentSizeFitter::FittedSize(child.gameObject(), axis).value_or(AxisOf(child.SizeDelta(), axis));
        // With min equal to preferred, a lack of room cannot shrink an uncontrolled child's cell.
        sizes.preferred = sizes.min;
    }
    if (ForcesExpand(axis)) {
        // A child that already asks for a larger flexible share keeps it.
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

void HorizontalLayoutGroup::CalcAlongAxis(int axis) {
    const float padding = PaddingAlong(axis);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0;
    const bool across = axis == 1;
    for (const RectTransform* child : RectChildren()) {
        const ChildSizes sizes = SizesOf(*child, axis);
        if (across) {
            totalMin = std::max(sizes.min + padding, totalMin);
            totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + spacing;
            totalPreferred += sizes.preferred + spacing;
            totalFlexible += sizes.flexible;
        }
    }
    if (!across && !RectChildren().empty()) {
        // The loop added one gap per child, but n children have n - 1 gaps: three children 10
        // apart added 30 and need 20.
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalLayoutGroup::SetChildrenAlongAxis(int axis) {
    if (axis == 1) {
        SetChildrenAcross(axis);
    } else {
        SetChildrenAlong(axis);
    }
}

void HorizontalLayoutGroup::SetChildrenAcross(int axis) {
    const float size = AxisOf(OwnSize(), axis);
    const float innerSize = size - PaddingAlong(axis);
    for (RectTransform* child : RectChildren()) {
        const ChildSizes sizes = SizesOf(*child, axis);
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires. A child whose min exceeds the inner size keeps its min and overflows the
        // group.
        const float required = std::clamp(innerSize, sizes.min,
                                          std::max(sizes.min, sizes.flexible > 0 ? size : sizes.preferred));
        const float start = StartOffset(axis, required);
        // An uncontrolled child keeps its own (or fitted) size and is aligned inside the space.
        const float childSize = ControlsSize(axis) ? required : sizes.min;
        SetChildAlongAxis(*child, axis, start + (required - childSize) * AlignmentOnAxis(axis), childSize);
    }
}

void HorizontalLayoutGroup::SetChildrenAlong(int axis) {
    const float size = AxisOf(OwnSize(), axis);
    float position = LeadingPadding(axis);
    float flexibleMultiplier = 0;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0) {
            // With no flexible child to take the surplus, the row is aligned as one block; its
            // padding is taken off the total first.
            position = StartOffset(axis, TotalPreferred(axis) - PaddingAlong(axis));
        } else {
            // A surplus of 90 over flexible sizes 1 and 2 gives 30 per unit, so the children gain
            // 30 and 60.
            flexibleMultiplier = surplus / TotalFlexible(axis);
        }
    }
    // Between the min and the preferred sizes when there is not room for every preferred size.
    float minToPreferred = 0;
    // Equal totals would divide by zero below. For totals of 100 and 200 in a size of 150, the
    // factor is 0.5 and each child lands halfway between its min and preferred size.
    if (TotalMin(axis) != TotalPreferred(axis)) {
        minToPreferred = Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    }
    for (RectTransform* child : RectChildren()) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float cellSize =
            sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * flexibleMultiplier;
        const float childSize = ControlsSize(axis) ? cellSize : sizes.min;
        SetChildAlongAxis(*child, axis, position + (cellSize - childSize) * AlignmentOnAxis(axis), childSize);
        // Advances by the cell, not the child, so an uncontrolled child in a stretched cell still
        // holds its full share.
        position += cellSize + spacing;
    }
}

void HorizontalLayoutGroup::HashGroupSettings(LayoutHash& hash) const {
    hash.Add(spacing);
    for (const bool flag :
         {childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight}) {
        hash.Add(flag);
    }
}

}  // namespace engine
