#pragma once

#include "engine/core/component.h"
#include "game/core/accessibility.h"

namespace engine {
class GameObject;
}

namespace sarvoli {

// Shows `mark` whenever its object is enabled while the player's accessibility choice `choice` is on,
// and hides it otherwise: the result screen says so when the level was played at the relaxed pace.
class AccessibilityMark : public engine::Component {
  public:
    AccessibilityMark(engine::GameObject* mark, bool Accessibility::*choice) : mark_(mark), choice_(choice) {}

  protected:
    void OnEnable() override;

  private:
    engine::GameObject* mark_;
    bool Accessibility::*choice_;
};

}  // namespace sarvoli
