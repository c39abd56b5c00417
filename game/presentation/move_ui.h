#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/core/vec2.h"
#include "engine/tween/tween.h"

namespace engine {
class RectTransform;
}

namespace sarvoli {

// Slides an interface element into place with a bounce: from `offsetPos` away back to where it was built
// (`moveToStartPos`), or to the absolute layout position `offsetPos`. With reduced motion it lands there at
// once.
class MoveUI : public engine::Component {
  public:
    bool moveToStartPos = true;
    float animDuration = 0.6f;  // seconds
    engine::Vec2 offsetPos{};   // canvas units
    engine::Vec2 startPos{};    // the layout position when the element was created
    engine::WeakRef<engine::RectTransform> rt;

    void StartMove();
    // The slid-out position at once (only without `moveToStartPos`).
    void RePosition();

  protected:
    void Awake() override;

  private:
    engine::Tween slide_;
};

}  // namespace sarvoli
