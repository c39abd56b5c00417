/*
 * Turns arrow presses into page moves of the strip. Move checks the limits and counts the page,
 * Slide tweens the strip by one page width, and the tween's completion opens the way for the next
 * press. Keys are heard, and the horizontal arrows claimed, only between OnEnable and OnDisable.
 */
#include "game/shop/menu_scroller.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/accessibility.h"

namespace sarvoli {

void MenuScroller::Move(std::string_view direction) {
    if (isMoving) {
        return;
    }
    // With limitMove 3 the pages are 0, 1 and 2, so right stops at 2 and left at 0. Going right
    // shifts the strip by a negative width, because the next page lies to its right.
    if (direction == kLeft && currentStep > 0) {
        --currentStep;
        Slide(gapBetweenMenu);
    } else if (direction == kRight && currentStep < limitMove - 1) {
        ++currentStep;
        Slide(-gapBetweenMenu);
    }
}

void MenuScroller::Slide(float byX) {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) {
        return;
    }
    isMoving = true;
    // The target is counted from the strip's present position, which is why Move refuses presses
    // during a slide: a start from halfway would end between two pages.
    const engine::Vec2 target{rect->AnchoredPosition().x + byX, 0};
    // The tween dies with the strip, so the callback never outlives this component.
    const float seconds = Accessibility::Read(world().application().Settings()).MotionSeconds(kMoveSeconds);
    engine::UiTweens::AnchorPosTo(world().Module<engine::TweenManager>(), *rect, target, seconds)
        .OnComplete([this] { isMoving = false; });
}

void MenuScroller::OnEnable() {
    keySubscription_ = InputOf(world()).onKeyDown.Subscribe([this](engine::Key key) { OnKey(key); });
    // Left and right page the shop here, so they do not move the keyboard's focus as well.
    world().Module<engine::UiSystem>().Focus().ClaimArrows(engine::KeyboardFocus::Arrows::Horizontal);
}

void MenuScroller::OnDisable() {
    InputOf(world()).onKeyDown.Unsubscribe(keySubscription_);
    world().Module<engine::UiSystem>().Focus().ReleaseArrows(engine::KeyboardFocus::Arrows::Horizontal);
}

void MenuScroller::OnKey(engine::Key key) {
    if (key == engine::Key::Left) {
        Move(kLeft);
    } else if (key == engine::Key::Right) {
        Move(kRight);
    }
}

}  // namespace sarvoli
