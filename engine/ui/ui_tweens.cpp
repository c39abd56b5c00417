/*
 * Each function pairs a way to read a component's current value with a way to write it, and hands
 * both to the tween manager with the end value and duration. Whole properties with a getter and
 * setter are passed as member pointers; a plain field or a single axis needs lambdas.
 */
#include "engine/ui/ui_tweens.h"

#include <functional>

#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// The tween manager checks that the target is alive before every read and write, so the raw pointers the
// getters and setters hold are never used after the component dies.

Tween UiTweens::ColorTo(TweenManager& tweens, Graphic& graphic, Color end, float duration) {
    // The lambdas outlive this call, so they capture a pointer by value.
    Graphic* target = &graphic;
    return tweens.To(WeakRef<Object>(target), std::function<Color()>([target] { return target->color; }),
                     std::function<void(Color)>([target](Color value) { target->color = value; }), end,
                     duration);
}

// Writes only the alpha, so red, green and blue may be changed elsewhere while the fade runs.
// ColorTo writes alpha as well, so the two overwrite each other's alpha on the same graphic.
Tween UiTweens::FadeTo(TweenManager& tweens, Graphic& graphic, float endAlpha, float duration) {
    Graphic* target = &graphic;
    return tweens.To(WeakRef<Object>(target), std::function<float()>([target] { return target->color.a; }),
                     std::function<void(float)>([target](float value) { target->color.a = value; }), endAlpha,
                     duration);
}

Tween UiTweens::FadeTo(TweenManager& tweens, CanvasGroup& group, float endAlpha, float duration) {
    return tweens.To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, endAlpha, duration);
}

Tween UiTweens::FillAmountTo(TweenManager& tweens, Image& image, float end, float duration) {
    return tweens.To(image, &Image::FillAmount, &Image::SetFillAmount, end, duration);
}

Tween UiTweens::AnchorPosTo(TweenManager& tweens, RectTransform& rect, Vec2 end, float duration) {
    return tweens.To(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end,
                     duration);
}

Tween UiTweens::AnchorPosXTo(TweenManager& tweens, RectTransform& rect, float endX, float duration) {
    RectTransform* target = &rect;
    return tweens.To(WeakRef<Object>(target),
                     std::function<float()>([target] { return target->AnchoredPosition().x; }),
                     std::function<void(float)>([target](float x) {
                         // The other axis is read afresh at each write, which lets an x and a y
                         // tween run together: with y moved to 40 meanwhile, x = 100 writes (100,
                         // 40). A y captured at the start would undo that movement.
                         target->SetAnchoredPosition({x, target->AnchoredPosition().y});
                     }),
                     endX, duration);
}

Tween UiTweens::AnchorPosYTo(TweenManager& tweens, RectTransform& rect, float endY, float duration) {
    RectTransform* target = &rect;
    return tweens.To(WeakRef<Object>(target),
                     std::function<float()>([target] { return target->AnchoredPosition().y; }),
                     std::function<void(float)>([target](float y) {
                         target->SetAnchoredPosition({target->AnchoredPosition().x, y});
                     }),
                     endY, duration);
}

Tween UiTweens::SizeDeltaTo(TweenManager& tweens, RectTransform& rect, Vec2 end, float duration) {
    return tweens.To(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, duration);
}

}  // namespace engine
