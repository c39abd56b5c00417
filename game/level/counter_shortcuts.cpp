/*
 * Turns key presses into button presses while the component is enabled. OnEnable subscribes OnKey
 * to the input system's key-down event, and OnDisable removes it by the stored id. OnKey deals
 * with the pause key, gives up if Paused() holds, and otherwise hands the matching bowl, drink or
 * item button to Press, which ignores null.
 */
#include "game/level/counter_shortcuts.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "game/level/tap_manager.h"

namespace sarvoli {

namespace {

void Press(engine::Button* button) {
    if (button) {
        button->Press();
    }
}

// Num1 → 0, ..., Num8 → 7; -1 for any other key.
int ItemIndex(engine::Key key) {
    // Relies on Num1 to Num8 having consecutive values in engine::Key.
    const int index = static_cast<int>(key) - static_cast<int>(engine::Key::Num1);
    return index >= 0 && index < CounterShortcuts::kItemKeys ? index : -1;
}

}  // namespace

void CounterShortcuts::OnEnable() {
    keySubscription_ = InputOf(world()).onKeyDown.Subscribe([this](engine::Key key) { OnKey(key); });
}

void CounterShortcuts::OnDisable() {
    InputOf(world()).onKeyDown.Unsubscribe(keySubscription_);
}

void CounterShortcuts::OnKey(engine::Key key) {
    // Checked ahead of Paused(), so this key still reaches its button during a pause.
    if (key == kPauseKey) {
        if (engine::GameObject* pause = world().Find(kPauseButtonName)) {
            Press(pause->GetComponent<engine::Button>());
        }
        return;
    }
    if (Paused()) {
        return;
    }
    if (key == kBowlKey) {
        Press(bowlButton.Get());
    } else if (key == kTeaKey) {
        Press(teaButton.Get());
    } else if (key == kOrangeJuiceKey) {
        Press(orangeJuiceButton.Get());
    } else if (const int index = ItemIndex(key); index >= 0) {
        Press(ShownItem(index));
    }
}

bool CounterShortcuts::Paused() const {
    const engine::GameObject* counter = world().FindWithTag(TapManager::kTag);
    const TapManager* tapManager = counter ? counter->GetComponent<TapManager>() : nullptr;
    // Without a counter or its TapManager, a stopped time scale counts as paused.
    return tapManager ? tapManager->Paused() : world().time().timeScale <= 0;
}

engine::Button* CounterShortcuts::ShownItem(int index) const {
    if (!itemRow) {
        return nullptr;
    }
    int shown = 0;
    for (const auto& child : itemRow->Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        // Hidden children never advance the count: with children shown, hidden, shown, index 1
        // gives the third.
        if (shown++ == index) {
            return child->GetComponent<engine::Button>();
        }
    }
    return nullptr;
}

}  // namespace sarvoli
