/*
 * Computes an element's size and placement from its anchors, pivot, anchored position and size
 * delta, and converts between those values and the screen. RectIn and PivotPositionIn depend only
 * on the element's fields and a given parent rectangle, while the live queries ask UiTree for a
 * node on each call and store nothing here. Setters for anchors, pivot and size report to
 * UiSystem::LayoutChanged; position changes do not.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_math.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

namespace engine {

RectTransform::RectTransform(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition,
                             Vec2 sizeDelta)
    : anchorMin_(anchorMin),
      anchorMax_(anchorMax),
      pivot_(pivot),
      anchoredPosition_(anchoredPosition),
      sizeDelta_(sizeDelta) {}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    anchorMin_ = anchor;
    UiSystem::LayoutChanged(gameObject());
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    anchorMax_ = anchor;
    UiSystem::LayoutChanged(gameObject());
}

void RectTransform::SetAnchors(Vec2 anchorMin, Vec2 anchorMax) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    UiSystem::LayoutChanged(gameObject());
}

void RectTransform::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    UiSystem::LayoutChanged(gameObject());
}

// An unchanged size returns early, so code that writes the same size repeatedly doesn't ask for
// another layout each time.
void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == sizeDelta_) {
        return;
    }
    sizeDelta_ = sizeDelta;
    UiSystem::LayoutChanged(gameObject());
}

// In a 200 by 100 parent, anchors (0, 0)–(1, 0) with a size delta of (-20, 30) give 180 by 30, and
// a centred pivot puts the lower-left corner at (-90, -15). A size that would be negative becomes
// 0.
UiRect RectTransform::RectIn(const UiRect& parentRect) const {
    const Vec2 anchorBox = parentRect.PointAt(anchorMax_) - parentRect.PointAt(anchorMin_);
    const Vec2 size{std::max(0.0f, anchorBox.x + sizeDelta_.x), std::max(0.0f, anchorBox.y + sizeDelta_.y)};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::PivotPositionIn(const UiRect& parentRect) const {
    const Vec2 low = parentRect.PointAt(anchorMin_);
    const Vec2 high = parentRect.PointAt(anchorMax_);
    const Vec2 reference{low.x + (high.x - low.x) * pivot_.x, low.y + (high.y - low.y) * pivot_.y};
    return reference + anchoredPosition_;
}

UiRect RectTransform::Rect() const {
    return UiTree::NodeOf(gameObject(), world().Module<UiSystem>().Projection()).rect;
}

// A false result guarantees a parent, which ParentSize and SetScreenPosition rely on when they
// dereference Parent().
bool RectTransform::IsRoot() const {
    const Canvas* root = UiTree::RootCanvasOf(gameObject());
    return !gameObject().Parent() || (root && &root->gameObject() == &gameObject());
}

Vec2 RectTransform::ParentSize() const {
    if (IsRoot()) {
        return Rect().Size();  // the root's size is the canvas's, whatever its anchors
    }
    return UiTree::NodeOf(*gameObject().Parent(), world().Module<UiSystem>().Projection()).rect.Size();
}

// Inverts RectIn: under a parent 200 wide, anchors 0 to 1 and a wanted width of 150 store -50, and
// RectIn later gets 200 - 50 = 150. The stored value fits the parent's present size, so a
// stretched element changes again when its parent does.
void RectTransform::SetSize(Vec2 size) {
    const Vec2 parentSize = ParentSize();
    SetSizeDelta({size.x - (anchorMax_.x - anchorMin_.x) * parentSize.x,
                  size.y - (anchorMax_.y - anchorMin_.y) * parentSize.y});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const float parentSize = AxisOf(ParentSize(), axis);
    Vec2 sizeDelta = sizeDelta_;
    SetAxis(sizeDelta, axis, size - (AxisOf(anchorMax_, axis) - AxisOf(anchorMin_, axis)) * parentSize);
    SetSizeDelta(sizeDelta);
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    return UiTree::NodeOf(gameObject(), world().Module<UiSystem>().Projection()).ScreenCorners();
}

Vec2 RectTransform::ScreenPosition() const {
    return UiTree::NodeOf(gameObject(), world().Module<UiSystem>().Projection()).ScreenPoint({0, 0});
}

void RectTransform::SetScreenPosition(Vec2 screenPosition) {
    if (IsRoot()) {
        return;  // a root is placed by its canvas
    }
    const UiNode parentNode = UiTree::NodeOf(*gameObject().Parent(), world().Module<UiSystem>().Projection());
    if (parentNode.toScreen.Determinant() == 0) {
        return;  // a parent scaled to nothing has no point to map back
    }
    // PivotPositionIn already contains the anchored position, so only the remaining distance is
    // added: from (10, 0) to a target of (30, 5) that is (20, 5).
    const Vec2 target = parentNode.LocalPoint(screenPosition);
    anchoredPosition_ = anchoredPosition_ + (target - PivotPositionIn(parentNode.rect));
}

ScreenRect RectTransform::ScreenRectangle() const {
    return UiTree::NodeOf(gameObject(), world().Module<UiSystem>().Projection()).ScreenBounds();
}

void RectTransform::OnEnable() {
    UiSystem::LayoutChanged(gameObject());
}

void RectTransform::OnDisable() {
    UiSystem::LayoutChanged(gameObject());
}

}  // namespace engine
