#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace engine {
class Button;
}

namespace sarvoli {

class WheelOfFortune;

// The bonus stage's spin and leave controls follow the wheel: spin is usable until the wheel has been
// seen turning, leave whenever the wheel is not on its way to a prize. A wheel that never turned fast
// enough therefore never holds the player in the scene.
class WheelControls : public engine::Component {
  public:
    engine::WeakRef<WheelOfFortune> wheel;
    engine::WeakRef<engine::Button> spinButton;
    engine::WeakRef<engine::Button> leaveButton;

    // Back to the menu, unless the wheel is turning.
    void Leave();

  protected:
    void Update() override;
};

}  // namespace sarvoli
