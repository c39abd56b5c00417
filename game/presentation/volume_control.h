#pragma once

#include <string>

#include "engine/core/component.h"

namespace sarvoli {

// Binds the slider on its object to one of the mixer's exposed volumes ("sfxVolume", "musicVolume"), in
// decibels: each time the slider is shown it shows the volume as it is, and moving it sets the volume.
// Lets a screen other than the options (the level's pause screen) change the volumes the options show.
class VolumeControl : public engine::Component {
  public:
    explicit VolumeControl(std::string parameter) : parameter_(std::move(parameter)) {}

    const std::string& Parameter() const { return parameter_; }
    // What the slider calls as it moves.
    void SetVolume(float decibels);

  protected:
    void OnEnable() override;

  private:
    std::string parameter_;
};

}  // namespace sarvoli
