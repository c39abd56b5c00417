#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"

namespace engine {
class RectTransform;
}

namespace sarvoli {

enum class AnimDir { X = 0, Y = 1 };

// Moves an interface element back and forth for ever: `offset` along `animDir` and back, `stepDuration`
// seconds each way, from its first frame on.
class UiLoopAnimation : public engine::Component {
  public:
    float offset = 10;  // canvas units
    AnimDir animDir = AnimDir::Y;
    engine::Ease easeType = engine::Ease::InOutSine;
    float stepDuration = 0.6f;  // seconds per half cycle
    engine::WeakRef<engine::RectTransform> myRT;

    const engine::Sequence& Loop() const { return loop_; }

  protected:
    void Start() override;

  private:
    engine::Sequence loop_;
};

}  // namespace sarvoli
