#pragma once

#include "engine/core/component.h"

namespace sarvoli {

// Targets for scene buttons that lead to another screen.
class ButtonHelper : public engine::Component {
  public:
    void BackToTitleScreen();
    void ToMenuScreen();
    // Plays the same level again: the level parameters in the progress store stay as they are, and
    // restarting costs no life.
    void RestartLevel();
};

}  // namespace sarvoli
