#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace sarvoli {

class CustomerScript;

// Makes a customer's last seconds of patience show without relying on colour: while its bar is red, the
// bar shakes and a clock appears beside it. Sits on the customer's "Canvas".
class PatienceAlarm : public engine::Component {
  public:
    static constexpr float kShakeDegrees = 4;
    static constexpr float kShakeSpeed = 30;  // radians per second

    CustomerScript* customer = nullptr;  // the customer above when unset
    engine::GameObject* bar = nullptr;   // the element that shakes
    engine::GameObject* clock = nullptr;

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace sarvoli
