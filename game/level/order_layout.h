#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec2.h"

namespace sarvoli {

// Lines up the toppings an order shows in the first cells beside the bowl, so a short order reads at a
// glance instead of leaving gaps where the toppings it does not want would be. Sits on an order's bowl
// part after its MirotScript, which draws the toppings first when the order is shown.
class OrderLayout : public engine::Component {
  public:
    std::vector<engine::Vec2> cells;  // local positions, filled in order

  protected:
    void OnEnable() override;
};

}  // namespace sarvoli
