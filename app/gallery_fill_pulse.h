#pragma once

#include "engine/core/component.h"

namespace sarvoli::app {

// Fills its Image from empty to full and back, forever, with a tween: the gallery's animated fills.
class GalleryFillPulse : public engine::Component {
  public:
    explicit GalleryFillPulse(float seconds = 2) : seconds_(seconds) {}

  protected:
    void Start() override;

  private:
    float seconds_;
};

}  // namespace sarvoli::app
