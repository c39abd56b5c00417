#pragma once

#include "engine/core/component.h"

namespace sarvoli {

// A control that pays gems once: claiming adds `numReward` to the player's gems and hides the control's
// own object, so each such control pays once per screen.
class CrossPromoReward : public engine::Component {
  public:
    int numReward = 1;

    void ClaimReward();
};

}  // namespace sarvoli
