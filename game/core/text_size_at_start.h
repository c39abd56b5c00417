#pragma once

#include "engine/core/component.h"

namespace sarvoli {

// Gives the interface the player's stored text size when the game starts (the start scene, first of
// all, so even the intro's texts show at that size).
class TextSizeAtStart : public engine::Component {
  protected:
    void Awake() override;
};

}  // namespace sarvoli
