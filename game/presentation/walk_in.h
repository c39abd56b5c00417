#pragma once

#include "engine/core/component.h"
#include "engine/core/vec2.h"

namespace sarvoli {

// A drawn person's walk to the counter: for `seconds` after it is shown, the offset (metres) that brings it
// in from its own side of the stall (the left place from the left) with a step in its gait. The offset is
// only read by whoever poses the picture, so the walk is presentation alone: the customer stands at its
// place, orders and waits from its first frame exactly as without it. With reduced motion there is no walk.
class WalkIn : public engine::Component {
  public:
    float seconds = 0.6f;
    float distance = 2.2f;  // metres walked
    bool still = false;     // reduced motion

    // Where the picture is now, relative to its place.
    engine::Vec2 Offset() const;
    // -1 for a person standing left of the stall's middle, +1 otherwise: where it comes from and goes to.
    float Side() const;

  protected:
    void OnEnable() override;

  private:
    double shownAt_ = 0;
};

}  // namespace sarvoli
