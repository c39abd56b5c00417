#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace engine {
class Button;
}

namespace sarvoli {

// The menu tutorial's 'NoDisabler': keeps a menu button locked while the menu tutorial has not been done, and
// unlocks it (and goes away) on the first frame after it is.
class MenuTutorialLock : public engine::Component {
  public:
    engine::WeakRef<engine::Button> thisButton;

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace sarvoli
