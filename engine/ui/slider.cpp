/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. A press
 * or drag is turned into a fraction of the slide area, then into a value, and ends in Set like the
 * other setters. Set constrains the value, stores it, moves the anchors and only then tells the
 * listeners. The grab offset is taken at the press and used by each drag after it.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_math.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

namespace engine {

void Slider::SetMinValue(float minValue) {
    // The old maximum still applies while this runs. With the default range and value 0,
    // SetMinValue(5) moves the value to 1, and a following SetMaxValue(10) moves it to 5, so
    // listeners hear of both steps.
    minValue_ = minValue;
    Set(value_, true);
}

void Slider::SetMaxValue(float maxValue) {
    maxValue_ = maxValue;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    Set(value_, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    if (maxValue_ == minValue_) {
        return 0;
    }
    // This also holds when the minimum is above the maximum: from 10 to 0, the value 2.5 gives
    // -7.5 / -10 = 0.75.
    return Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue_ + (maxValue_ - minValue_) * Clamp01(normalized));
}

float Slider::Constrained(float value) const {
    // std::clamp requires ordered bounds, and the two ends may be set crossed. A NaN would pass
    // through the clamp and then differ from itself on each comparison in Set, so it becomes the
    // low end.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    float constrained = std::isnan(value) ? low : std::clamp(value, low, high);
    if (wholeNumbers_) {
        constrained = std::round(constrained);
    }
    return constrained;
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrained(value);
    // Compared after constraining: with whole numbers, going from 2.2 to 2.4 stays at 2 and
    // notifies nobody. The visuals are still updated, since the range may have moved under an
    // unchanged value.
    const bool changed = constrained != value_;
    value_ = constrained;
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(value_);
    }
}

int Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    // Position is measured from the left or bottom edge whatever the direction. RightToLeft at
    // 0.25 gives 0.75: the fill spans 0.75 to 1 and the handle sits at 0.75. Anchors on the other
    // axis are kept.
    const float position = Reversed() ? 1 - NormalizedValue() : NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vec2 anchorMin = fill->AnchorMin();
        Vec2 anchorMax = fill->AnchorMax();
        SetAxis(anchorMin, axis, Reversed() ? position : 0);
        SetAxis(anchorMax, axis, Reversed() ? 1 : position);
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 anchorMin = handle->AnchorMin();
        Vec2 anchorMax = handle->AnchorMax();
        SetAxis(anchorMin, axis, position);
        SetAxis(anchorMax, axis, position);
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

UiNode Slider::SlideArea() const {
    const ScreenProjection projection = world().Module<UiSystem>().Projection();
    for (const RectTransform* part : {handleRect.Get(), fillRect.Get()}) {
        if (part && part->gameObject().Parent()) {
            return UiTree::NodeOf(*part->gameObject().Parent(), projection);
        }
    }
    return UiTree::NodeOf(gameObject(), projection);
}

void Slider::FollowPointer(Vec2 screenPosition) {
    const UiNode area = SlideArea();
    const int axis = Axis();
    const float length = AxisOf(area.rect.Size(), axis);
    // An area without length has no position to read and would divide by zero, so the value stays.
    if (length <= 0) {
        return;
    }
    const Vec2 local = area.LocalPoint(screenPosition) - grabOffset_;
    // An area starting at -100 with length 200 and a local point of 50 gives 150 / 200 = 0.75, or
    // 0.25 when reversed.
    const float along = Clamp01((AxisOf(local, axis) - AxisOf(area.rect.Min(), axis)) / length);
    SetNormalizedValue(Reversed() ? 1 - along : along);
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Selectable::OnPointerDown(pointer);
    if (!IsInteractable()) {
        return;
    }
    // Cleared first, so that a press on the track does not inherit the offset of an earlier grab.
    grabOffset_ = {};
    if (const RectTransform* handle = handleRect.Get(); handle && handle->gameObject().ActiveInHierarchy()) {
        const UiNode handleNode =
            UiTree::NodeOf(handle->gameObject(), world().Module<UiSystem>().Projection());
        if (handleNode.Contains(pointer.position)) {
            const UiNode area = SlideArea();
            // Both points go through the slide area's space, so the offset is in the units
            // FollowPointer subtracts it in. A touch 6 units right of the handle's centre stores
            // 6, and the first follow lands on the centre, not under the finger.
            grabOffset_ = area.LocalPoint(pointer.position) -
                          area.LocalPoint(handleNode.ScreenPoint(handleNode.rect.Centre()));
        }
    }
    FollowPointer(pointer.position);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    // Checked on every move, because the slider can be disabled or blocked by a group while the
    // finger is still down.
    if (IsActiveAndEnabled() && IsInteractable()) {
        FollowPointer(pointer.position);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine
