#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace sarvoli {

class WheelOfFortune;

// The pointer above the bonus wheel. Once the wheel has stopped it looks straight down for the segment
// under it and hands that segment's prize to the wheel.
class WheelPointer : public engine::Component {
  public:
    // World metres the pointer looks down from its own position.
    static constexpr float kReach = 1.5f;

    engine::WeakRef<WheelOfFortune> wheelObject;

    // A segment hit first: the wheel's prize becomes that segment's kind and amount. Nothing hit: no prize
    // (type none, amount 0). Anything else hit first leaves the wheel's prize as it was.
    void CheckWheel();
};

}  // namespace sarvoli
