/*
 * Collects a group's laid-out children, keeps its size totals per axis and turns padding and
 * alignment into child positions. The child list is refreshed only by
 * CalculateLayoutInputHorizontal, so that call must come before anything that reads RectChildren,
 * the height steps included. Totals stored through SetLayoutInputForAxis are what the size getters
 * report as the group's own layout input.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_math.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::CurrentRectChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : gameObject().Children()) {
        if (!child->ActiveInHierarchy()) {
            continue;
        }
        if (RectTransform* rect = UiParts::Of(*child).rectTransform) {
            children.push_back(rect);
        }
    }
    return children;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_ = CurrentRectChildren();
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::LeadingPadding(int axis) const {
    return axis == 0 ? padding.left : padding.top;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int index = static_cast<int>(childAlignment);  // TextAlign runs row by row from the top left
    // The column (index % 3) aligns x and the row (index / 3) aligns y: index 5 gives column 2, so
    // 1 (right), and row 1, so 0.5 (centre).
    const int step = axis == 0 ? index % 3 : index / 3;
    return step * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float requiredSpace = requiredSpaceWithoutPadding + PaddingAlong(axis);
    // With size 200, padding 10 + 10 and a block of 100, the surplus is 80, so a centred block
    // starts at 10 + 40 = 50. A block that is too big makes the surplus negative and, unless
    // aligned to the leading side, starts before the padding.
    const float surplus = AxisOf(OwnSize(), axis) - requiredSpace;
    return LeadingPadding(axis) + surplus * AlignmentOnAxis(axis);
}

Vec2 LayoutGroup::OwnSize() const {
    return UiTree::NodeOf(gameObject(), world().Module<UiSystem>().Projection()).rect.Size();
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // sizeDelta equals the full size only while both anchors coincide on this axis, which
    // SetAnchors below ensures. The other axis keeps its values throughout.
    Vec2 sizeDelta = child.SizeDelta();
    SetAxis(sizeDelta, axis, size);
    child.SetSizeDelta(sizeDelta);

    // Anchor on the group's left edge (x) or top edge (y), so positions count from the top-left corner.
    const float edge = axis == 0 ? 0.0f : 1.0f;
    Vec2 anchorMin = child.AnchorMin();
    Vec2 anchorMax = child.AnchorMax();
    SetAxis(anchorMin, axis, edge);
    SetAxis(anchorMax, axis, edge);
    child.SetAnchors(anchorMin, anchorMax);

    const float pivot = AxisOf(child.Pivot(), axis);
    Vec2 anchored = child.AnchoredPosition();
    // Canvas y points up, so distances from the top are negated: position 10, size 40 and pivot
    // 0.5 give 30 for x and -30 for y.
    SetAxis(anchored, axis, axis == 0 ? position + size * pivot : -position - size * (1 - pivot));
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::HashSettings(LayoutHash& hash) const {
    for (const float value : {padding.left, padding.right, padding.top, padding.bottom}) {
        hash.Add(value);
    }
    hash.Add(static_cast<int>(childAlignment));
    // Children coming, going, moving or showing are watched here by address and activity alone; a child's
    // RectTransform that comes or goes asks for a layout pass itself.
    for (const auto& child : gameObject().Children()) {
        hash.Add(child.get());
        hash.Add(child->ActiveInHierarchy());
    }
    HashGroupSettings(hash);
}

}  // namespace engine
