#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace sarvoli {

// Hides the loading screen it sits on whenever a scene finishes loading, while enabled.
class LoadScreenDisabler : public engine::Component {
  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::SubscriptionId subscription_ = 0;
};

}  // namespace sarvoli
