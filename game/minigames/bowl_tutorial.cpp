/*
 * Listens for fingers and keys while enabled, and destroys its own object at the first input that
 * counts. OnDisable has to undo all that OnEnable did: the subscribed lambdas hold a raw this,
 * which must not be called after the component is gone, and the claimed arrows would otherwise
 * stay withheld from the keyboard focus.
 */
#include "game/minigames/bowl_tutorial.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/ui_system.h"

namespace sarvoli {

void BowlTutorial::OnEnable() {
    auto& input = InputOf(world());
    downSubscription_ = input.onFingerDown.Subscribe([this](const engine::Finger& f) { OnFingerDown(f); });
    keySubscription_ = input.onKeyDown.Subscribe([this](engine::Key key) { OnKeyDown(key); });
    // Left and right start the rubbing here, so they do not move the keyboard's focus as well.
    world().Module<engine::UiSystem>().Focus().ClaimArrows(engine::KeyboardFocus::Arrows::Horizontal);
}

void BowlTutorial::OnDisable() {
    auto& input = InputOf(world());
    input.onFingerDown.Unsubscribe(downSubscription_);
    input.onKeyDown.Unsubscribe(keySubscription_);
    world().Module<engine::UiSystem>().Focus().ReleaseArrows(engine::KeyboardFocus::Arrows::Horizontal);
}

void BowlTutorial::OnFingerDown(const engine::Finger& finger) {
    draggingFinger = finger.index;
    Dismiss();
}

void BowlTutorial::OnKeyDown(engine::Key key) {
    // Any other key leaves the hint up and still listening.
    if (key == engine::Key::Left || key == engine::Key::Right) {
        Dismiss();
    }
}

void BowlTutorial::Dismiss() {
    world().Destroy(&gameObject());
}

}  // namespace sarvoli
