#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life_token.h"
#include "engine/input/key.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace sarvoli {

// Keyboard shortcuts for the counter on the desktop: Space for the bowl button, 1..8 for the item buttons
// shown in the counter's row (left to right), T and O for the Tea and OrangeJuice dispensers, P for the
// pause button ("PauseButton"). A key presses its button the way a finger would, so a locked or hidden
// button stays locked; while the level is paused only the pause key works.
class CounterShortcuts : public engine::Component {
  public:
    static constexpr engine::Key kBowlKey = engine::Key::Space;
    static constexpr engine::Key kTeaKey = engine::Key::T;
    static constexpr engine::Key kOrangeJuiceKey = engine::Key::O;
    static constexpr engine::Key kPauseKey = engine::Key::P;
    static constexpr std::string_view kPauseButtonName = "PauseButton";
    static constexpr int kItemKeys = 8;

    engine::WeakRef<engine::Button> bowlButton;
    engine::WeakRef<engine::GameObject> itemRow;  // the item buttons, in counter order
    engine::WeakRef<engine::Button> teaButton;
    engine::WeakRef<engine::Button> orangeJuiceButton;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnKey(engine::Key key);
    bool Paused() const;
    // The `index`-th shown button of the item row (0 first), or null.
    engine::Button* ShownItem(int index) const;

    engine::SubscriptionId keySubscription_ = 0;
};

}  // namespace sarvoli
