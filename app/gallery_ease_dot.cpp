/*
 * Start launches two endless yoyo tweens on the dot's RectTransform, one for x and one for y,
 * which share a single anchored position.
 */
#include "app/gallery_ease_dot.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"

namespace sarvoli::app {

void GalleryEaseDot::Start() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    rect->SetAnchoredPosition(from_);
    engine::TweenManager& tweens = world().Module<engine::TweenManager>();
    const engine::WeakRef<engine::RectTransform> target(rect);
    // Each setter reads the current position back and changes one component, so the two tweens
    // don't overwrite each other's progress. The getter and setter capture the weak target by
    // value, as they run long after Start and its locals are gone.
    auto axis = [&](float engine::Vec2::*component, float end, engine::Ease ease) {
        tweens
            .To(
                target, [target, component] { return target->AnchoredPosition().*component; },
                [target, component](float value) {
                    engine::Vec2 position = target->AnchoredPosition();
                    position.*component = value;
                    target->SetAnchoredPosition(position);
                },
                end, kSeconds)
            .SetEase(ease)
            .SetLoops(-1, engine::LoopType::Yoyo);
    };
    axis(&engine::Vec2::x, to_.x, engine::Ease::Linear);
    axis(&engine::Vec2::y, to_.y, ease_);
}

}  // namespace sarvoli::app
