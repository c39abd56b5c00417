#pragma once

#include "engine/core/component.h"

namespace engine {
class SpriteRenderer;
}

namespace sarvoli {

// Steam over a fresh bowl: from the moment the bowl is put on the counter its wisps rise a little and fade
// out over `seconds`. With reduced motion they stay where they are and only fade.
class FreshSteam : public engine::Component {
  public:
    float seconds = 2.5f;
    float rise = 0.15f;  // metres over the whole fade
    bool still = false;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    engine::SpriteRenderer* picture_ = nullptr;
    double shownAt_ = 0;
    float restY_ = 0;
};

}  // namespace sarvoli
