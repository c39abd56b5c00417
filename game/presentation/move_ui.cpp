/*
 * Remembers the element's layout position on waking and later slides it there or to a fixed
 * position. StartMove does nothing until Awake has found a rect transform.
 */
#include "game/presentation/move_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/accessibility.h"

namespace sarvoli {

void MoveUI::Awake() {
    rt = gameObject().GetComponent<engine::RectTransform>();
    if (rt) {
        startPos = rt->AnchoredPosition();
    }
}

void MoveUI::StartMove() {
    if (!rt) {
        return;
    }
    auto& tweens = world().Module<engine::TweenManager>();
    const float seconds = Accessibility::Read(world().application().Settings()).MotionSeconds(animDuration);
    // The previous slide must stop first, or two tweens would write the same position.
    slide_.Kill();
    if (moveToStartPos) {
        // With startPos (0, 0) and offsetPos (0, 300), an element at rest jumps to (0, 300) and
        // slides back to (0, 0).
        rt->SetAnchoredPosition(rt->AnchoredPosition() + offsetPos);
        slide_ = engine::UiTweens::AnchorPosTo(tweens, *rt, startPos, seconds);
    } else {
        slide_ = engine::UiTweens::AnchorPosTo(tweens, *rt, offsetPos, seconds);
    }
    slide_.SetEase(engine::Ease::OutBounce);
}

void MoveUI::RePosition() {
    if (rt && !moveToStartPos) {
        rt->SetAnchoredPosition(offsetPos);
    }
}

}  // namespace sarvoli
