#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace engine {
class GameObject;
}

namespace sarvoli {

// The coin that flies from a collected payment to the money display. It looks up the object tagged
// "TargetCoin" on its first frame, moves straight towards it at `speed` world units per second of scaled
// time without passing it, and hides itself (back to the counter's pool) once it is within 0.05 of it.
class CoinEffect : public engine::Component {
  public:
    static constexpr const char* kTargetTag = "TargetCoin";

    explicit CoinEffect(float speed = 10) : speed(speed) {}

    float speed;
    engine::WeakRef<engine::GameObject> targetPos;

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace sarvoli
