#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace sarvoli {

class CustomerScript;

// Makes a customer's last seconds of patience show without relying on colour: while its bar is red, the
// bar shakes and a clock appears beside it. With the colour-safe cues chosen the bar also carries the whole
// seconds left and an impatient customer shows a mark of its mood; with reduced motion the bar holds still.
// Sits on the customer's "Canvas".
class PatienceAlarm : public engine::Component {
  public:
    static constexpr float kShakeDegrees = 4;
    static constexpr float kShakeSpeed = 30;  // radians per second

    CustomerScript* customer = nullptr;  // the customer above when unset
    engine::GameObject* bar = nullptr;   // the element that shakes
    engine::GameObject* clock = nullptr;
    engine::GameObject* secondsPlate = nullptr;  // holds `seconds`; hidden unless the cues are on
    engine::Text* seconds = nullptr;
    engine::GameObject* moodMark = nullptr;  // shown with the cues while the customer is impatient

  protected:
    void Awake() override;
    void Update() override;

  private:
    void ShowCues(bool alarmed);

    bool cues_ = false;
    bool shakes_ = true;
    int shownSeconds_ = -1;
};

}  // namespace sarvoli
