#pragma once

#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/tween/ease.h"

namespace sarvoli::app {

// A dot that traces an easing curve over and over: across its plot at an even pace while a second tween
// with the curve's ease carries it up, so its path is the curve itself. Both tweens are the tween module's
// own, there and back (yoyo) forever.
class GalleryEaseDot : public engine::Component {
  public:
    GalleryEaseDot(engine::Ease ease, engine::Vec2 from, engine::Vec2 to)
        : ease_(ease), from_(from), to_(to) {}

    static constexpr float kSeconds = 1.6f;

  protected:
    void Start() override;

  private:
    engine::Ease ease_;
    engine::Vec2 from_;  // anchored positions in the plot, canvas units
    engine::Vec2 to_;
};

}  // namespace sarvoli::app
