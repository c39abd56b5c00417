#pragma once

#include "engine/core/life_token.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/persistent_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;
struct UiNode;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between `MinValue()` and `MaxValue()` picked with a finger. Pressing the track jumps the value
// to the finger; pressing the handle grabs it where it was touched; dragging follows the finger at once
// (no drag threshold). The fill's anchors stretch from the start to the value, the handle's anchors sit at
// the value; the finger is measured against the handle's parent (the slide area), else the fill's parent,
// else the slider's own rectangle. `onValueChanged` runs with the new value when it changes.
class Slider : public Selectable, public IDragHandler {
  public:
    WeakRef<RectTransform> fillRect;
    WeakRef<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    PersistentEvent<float> onValueChanged;

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    bool WholeNumbers() const { return wholeNumbers_; }
    float Value() const { return value_; }
    // The range and the rounding keep the value inside the new range (notifying if it moves).
    void SetMinValue(float minValue);
    void SetMaxValue(float maxValue);
    void SetWholeNumbers(bool wholeNumbers);
    // Clamped to the range and rounded with whole numbers; notifies when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(const PointerEvent& pointer) override;
    bool UsesDragThreshold() const override { return false; }
    void OnBeginDrag(const PointerEvent& /*pointer*/) override {}
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& /*pointer*/) override {}

  protected:
    void OnEnable() override;

  private:
    int Axis() const;
    bool Reversed() const;
    float Constrained(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    UiNode SlideArea() const;
    void FollowPointer(Vec2 screenPosition);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Vec2 grabOffset_;  // from the handle's centre to where it was grabbed, slide-area units
};

}  // namespace engine
