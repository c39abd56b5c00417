/*
 * Moves a content element inside a viewport by dragging, wheel steps, coasting and direct
 * positioning. Limits are measured in the viewport's space but movement is written to the
 * content's anchored position, so offsets pass through screen space into the content's parent
 * space. OnBeginDrag records a starting point and OnDrag places the content relative to it;
 * LateUpdate estimates the speed meanwhile, coasts and clamps after release, and reports movement.
 * The private measuring and moving helpers need content to be set, which their callers check
 * first.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_math.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

namespace engine {

namespace {

// Below this speed (content-parent units per second) coasting stops.
constexpr float kRestingSpeed = 1;

}  // namespace

const GameObject& ScrollRect::ViewportObject() const {
    const RectTransform* view = viewport.Get();
    return view ? view->gameObject() : gameObject();
}

UiNode ScrollRect::ViewportNode() const {
    return UiTree::NodeOf(ViewportObject(), world().Module<UiSystem>().Projection());
}

ScrollRect::Bounds ScrollRect::ContentBoundsInViewport(const UiNode& viewportNode) const {
    const UiNode contentNode = UiTree::NodeOf(content->gameObject(), world().Module<UiSystem>().Projection());
    constexpr float kFar = std::numeric_limits<float>::infinity();
    Bounds bounds{{kFar, kFar}, {-kFar, -kFar}};
    for (const Vec2 corner : contentNode.ScreenCorners()) {
        const Vec2 local = viewportNode.LocalPoint(corner);
        bounds.min = {std::min(bounds.min.x, local.x), std::min(bounds.min.y, local.y)};
        bounds.max = {std::max(bounds.max.x, local.x), std::max(bounds.max.y, local.y)};
    }
    return bounds;
}

Vec2 ScrollRect::ClampOffset() const {
    const UiNode viewNode = ViewportNode();
    Bounds bounds = ContentBoundsInViewport(viewNode);
    const Vec2 viewMin = viewNode.rect.Min();
    const Vec2 viewMax = viewNode.rect.Max();
    Vec2 offset;
    // With a viewport of 0 to 100, content at -250 to 50 gets an offset of +50. Content at 20 to
    // 80 with pivot 1 falls short by 40 and is treated as -20 to 80, so it moves by +20 and ends
    // at 40 to 100, against the top or right side.
    for (int axis = 0; axis < 2; ++axis) {
        float low = AxisOf(bounds.min, axis);
        float high = AxisOf(bounds.max, axis);
        const float shortfall = (AxisOf(viewMax, axis) - AxisOf(viewMin, axis)) - (high - low);
        if (shortfall > 0) {
            // Smaller content behaves as if it were the viewport's size, grown about its pivot.
            const float pivot = AxisOf(content->Pivot(), axis);
            low -= shortfall * pivot;
            high += shortfall * (1 - pivot);
        }
        if (low > AxisOf(viewMin, axis)) {
            SetAxis(offset, axis, AxisOf(viewMin, axis) - low);
        } else if (high < AxisOf(viewMax, axis)) {
            SetAxis(offset, axis, AxisOf(viewMax, axis) - high);
        }
    }
    return offset;
}

Vec2 ScrollRect::ScreenToParentVector(Vec2 screenOffset) const {
    const GameObject* parent = content->gameObject().Parent();
    if (!parent) {
        return {};
    }
    return UiTree::NodeOf(*parent, world().Module<UiSystem>().Projection())
        .toScreen.Inverse()
        .ApplyToVector(screenOffset);
}

Vec2 ScrollRect::MaskAxes(Vec2 offset) const {
    return {horizontal ? offset.x : 0, vertical ? offset.y : 0};
}

void ScrollRect::MoveContent(Vec2 viewportOffset) {
    const Vec2 screenOffset = ViewportNode().toScreen.ApplyToVector(viewportOffset);
    content->SetAnchoredPosition(content->AnchoredPosition() + MaskAxes(ScreenToParentVector(screenOffset)));
}

void ScrollRect::ClampContent() {
    if (movementType != MovementType::Clamped) {
        return;
    }
    const Vec2 offset = MaskAxes(ClampOffset());
    // Speed is dropped on an axis that hit its limit, or coasting would keep pushing against the
    // edge; the other axis keeps its speed.
    if (offset.x != 0) {
        velocity_.x = 0;
    }
    if (offset.y != 0) {
        velocity_.y = 0;
    }
    if (offset != Vec2{}) {
        MoveContent(offset);
    }
}

Vec2 ScrollRect::NormalizedPosition() const {
    if (!content) {
        return {};
    }
    const UiNode viewNode = ViewportNode();
    const Bounds bounds = ContentBoundsInViewport(viewNode);
    Vec2 position;
    for (int axis = 0; axis < 2; ++axis) {
        const float viewMin = AxisOf(viewNode.rect.Min(), axis);
        const float hidden =
            (AxisOf(bounds.max, axis) - AxisOf(bounds.min, axis)) - AxisOf(viewNode.rect.Size(), axis);
        // A viewport of 0 to 100 over content at -150 to 250 hides 300, of which 150 lies before
        // the viewport, giving 0.5. With nothing hidden the division is avoided and the answer is
        // 0 or 1.
        const float scrolled = viewMin - AxisOf(bounds.min, axis);
        SetAxis(position, axis, hidden > 0 ? Clamp01(scrolled / hidden) : (scrolled > 0 ? 1.0f : 0.0f));
    }
    return position;
}

void ScrollRect::SetNormalizedAxis(int axis, float position) {
    if (!content) {
        return;
    }
    const UiNode viewNode = ViewportNode();
    const Bounds bounds = ContentBoundsInViewport(viewNode);
    const float hidden =
        (AxisOf(bounds.max, axis) - AxisOf(bounds.min, axis)) - AxisOf(viewNode.rect.Size(), axis);
    const float targetMin = AxisOf(viewNode.rect.Min(), axis) - Clamp01(position) * std::max(0.0f, hidden);
    Vec2 offset;
    SetAxis(offset, axis, targetMin - AxisOf(bounds.min, axis));
    MoveContent(offset);
    velocity_ = {};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedAxis(0, position);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedAxis(1, position);
}

void ScrollRect::Scroll(float steps) {
    if (!content || !IsActiveAndEnabled() || steps == 0) {
        return;
    }
    const float distance = steps * scrollSensitivity;
    MoveContent(vertical ? Vec2{0, -distance} : Vec2{distance, 0});
    ClampContent();
}

void ScrollRect::OnBeginDrag(const PointerEvent& pointer) {
    if (!content || !IsActiveAndEnabled()) {
        return;
    }
    dragging_ = true;
    // The touch-down point is used, not the current one, so movement made before the drag
    // threshold is applied by the first OnDrag.
    dragStartPointer_ = pointer.pressPosition;
    dragStartContent_ = content->AnchoredPosition();
    velocity_ = {};
}

void ScrollRect::OnDrag(const PointerEvent& pointer) {
    if (!dragging_ || !content) {
        return;
    }
    // Measured from the start of the drag and not added up per event, so after pulling 50 past a
    // clamped limit the finger must come back 50 before the content moves again.
    const Vec2 moved = MaskAxes(ScreenToParentVector(pointer.position - dragStartPointer_));
    content->SetAnchoredPosition(dragStartContent_ + moved);
    ClampContent();
}

void ScrollRect::OnEndDrag(const PointerEvent& /*pointer*/) {
    dragging_ = false;
}

void ScrollRect::Coast(double deltaSeconds) {
    if (!inertia) {
        velocity_ = {};
        return;
    }
    if (velocity_ == Vec2{}) {
        return;
    }
    content->SetAnchoredPosition(content->AnchoredPosition() +
                                 MaskAxes(velocity_ * static_cast<float>(deltaSeconds)));
    // The exponent is the frame time, so the loss per second doesn't depend on the frame rate: at
    // 0.135, a speed of 1000 is 135 after one second. Such decay only approaches zero, hence the
    // cut-off below.
    velocity_ *= static_cast<float>(std::pow(decelerationRate, deltaSeconds));
    if (velocity_.Length() < kRestingSpeed) {
        velocity_ = {};
    }
}

void ScrollRect::LateUpdate() {
    if (!content) {
        return;
    }
    const double delta = world().time().unscaledDeltaTime;
    if (dragging_) {
        if (delta > 0) {
            const Vec2 frameVelocity =
                (content->AnchoredPosition() - lastContentPosition_) / static_cast<float>(delta);
            // Blends in the newest speed so that one uneven frame doesn't decide the release
            // speed: at 0.02 seconds its weight is 0.2.
            velocity_ = Lerp(velocity_, frameVelocity, static_cast<float>(delta * 10));
        }
    } else {
        Coast(delta);
        ClampContent();
    }
    const bool moved = positionKnown_ && content->AnchoredPosition() != lastContentPosition_;
    // Stored before the listeners run, so a listener that moves the content causes another report
    // next frame. The first LateUpdate with content only records the position.
    lastContentPosition_ = content->AnchoredPosition();
    positionKnown_ = true;
    if (moved) {
        onValueChanged.Invoke(NormalizedPosition());
    }
}

// Clearing the drag makes further OnDrag calls do nothing until a new drag begins, and a
// re-enabled view starts at rest.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

}  // namespace engine
