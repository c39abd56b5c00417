#pragma once

#include "engine/core/component.h"

namespace sarvoli {

// A save point placed in scenes: on its first frame it saves the progress, then shows the notice manager
// everywhere except during a level.
class SaveAtStart : public engine::Component {
  protected:
    void Start() override;
};

}  // namespace sarvoli
