#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life_token.h"
#include "engine/core/vec2.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class RectTransform;
}

namespace sarvoli {

enum class AnimType { Move = 0, Rotate = 1, Scale = 2 };

// One motion of an interface element toward a target (its layout position, its rotation the short way
// round, or its scale), played forward to show the element and back to make it disappear. The tween is
// built on the first play and kept for every later one. With `reverse` the element comes from the target
// back to its own state instead.
class AnimateUI : public engine::Component {
  public:
    AnimType animType = AnimType::Move;
    engine::Ease easeType = engine::Ease::OutExpo;
    bool onStart = false;      // play on the element's first frame
    bool onEnable = false;     // play whenever the element is enabled
    engine::Vec2 targetPos{};  // layout position, canvas units
    float targetRot = 0;       // degrees
    engine::Vec2 targetScale{1, 1};
    float duration = 0.5f;  // seconds
    bool reverse = false;
    engine::Event<> onStartTween;  // raised each time a play starts

    engine::WeakRef<engine::RectTransform> myRT;
    bool replay = false;
    engine::Tween myTween;

    void StartTween();
    // Plays the motion toward the hidden end, then deactivates the element. Nothing before the first play.
    void Disappear();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Tween Build();
    void PlayTowardsShown();
    void Replay();
};

}  // namespace sarvoli
