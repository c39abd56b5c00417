#pragma once

#include "engine/core/component.h"

namespace sarvoli::app {

// Spins the gallery's wheel of pie segments: a rigid body with angular drag, so each spin slows down by
// itself and the wheel comes to rest (and sleeps). It spins once when it starts.
class GalleryWheel : public engine::Component {
  public:
    // Degrees per second a spin starts at, picked from the world's random generator.
    float minSpeed = 540;
    float maxSpeed = 900;

    void Spin();
    bool Spinning() const;
    // "spinning" or "at rest", for the automation driver.
    void Describe(engine::Description& description) const override;

  protected:
    void Start() override { Spin(); }
};

}  // namespace sarvoli::app
