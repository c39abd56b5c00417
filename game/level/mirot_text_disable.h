#pragma once

#include "engine/core/component.h"

namespace sarvoli {

// A hint about the counter's single bowl that goes away once the player owns a second bowl.
class MirotTextDisable : public engine::Component {
  protected:
    void Update() override;
};

}  // namespace sarvoli
