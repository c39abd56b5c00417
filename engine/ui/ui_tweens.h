#pragma once

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class TweenManager;

// Tweens of interface values, made with the TweenManager's property tweens. Each tween's target is the
// component it animates, so destroying the component (or KillTarget on it) ends the tween quietly. Like
// every tween they play on scaled time unless SetUpdate(true) is asked for. Durations in seconds.
class UiTweens {
  public:
    // The colour of an image or a text (alpha included).
    static Tween ColorTo(TweenManager& tweens, Graphic& graphic, Color end, float duration);
    // Only the alpha of an image's or a text's colour.
    static Tween FadeTo(TweenManager& tweens, Graphic& graphic, float endAlpha, float duration);
    static Tween FadeTo(TweenManager& tweens, CanvasGroup& group, float endAlpha, float duration);
    // The fill amount of an image (kept in [0, 1] by the image).
    static Tween FillAmountTo(TweenManager& tweens, Image& image, float end, float duration);
    // The anchored position of an element (canvas units), whole or one axis.
    static Tween AnchorPosTo(TweenManager& tweens, RectTransform& rect, Vec2 end, float duration);
    static Tween AnchorPosXTo(TweenManager& tweens, RectTransform& rect, float endX, float duration);
    static Tween AnchorPosYTo(TweenManager& tweens, RectTransform& rect, float endY, float duration);
    // The size delta of an element (canvas units).
    static Tween SizeDeltaTo(TweenManager& tweens, RectTransform& rect, Vec2 end, float duration);
};

}  // namespace engine
