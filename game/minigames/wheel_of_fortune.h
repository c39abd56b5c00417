#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/render/sprite.h"

namespace engine {
class AudioSource;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace sarvoli {

class WheelNotice;
class WheelPointer;

// The bonus stage's wheel of fortune: a physics body that one push of torque sets turning and its
// angular drag brings to rest. Once the body has come fully to rest (asleep, its velocity exactly 0) after
// having been seen turning, the pointer reads the segment under it and the prize is paid, once per visit.
class WheelOfFortune : public engine::Component {
  public:
    // Degrees per second above which the wheel counts as turning.
    static constexpr float kTurningSpeed = 5;

    float spinPower = 0;  // newton-metres of the push
    engine::WeakRef<engine::Rigidbody2D> myRB;
    bool spinned = false;   // the wheel has been seen turning
    bool doneSpin = false;  // the prize has been taken
    engine::WeakRef<WheelNotice> wheelNotice;
    engine::WeakRef<WheelPointer> arrow;
    engine::WeakRef<engine::AudioSource> audioSource;  // the spinning sound
    std::string bonusType;                             // the kind's text the pointer read, or empty for none
    int bonusAmount = 0;
    std::array<engine::Sprite, 3> bonusImage;  // the lives, gems and money pictures
    engine::WeakRef<engine::GameObject> confetti;

    // A clockwise push, while the wheel has not been seen turning; afterwards nothing.
    void Spin();
    // Pays `amount` of the kind `type` names into the progress store and announces it; any other type
    // announces that there is no prize. Lives won here may pass the usual maximum.
    void AddBonus(const std::string& type, int amount);
    // Between the moment it was seen turning and the payment.
    bool Turning() const { return spinned && !doneSpin; }

  protected:
    void Start() override;
    void Update() override;

  private:
    void FindPointer();
};

}  // namespace sarvoli
