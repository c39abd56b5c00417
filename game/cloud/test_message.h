#pragma once

#include "engine/core/component.h"

namespace sarvoli {

// Tells the player, on its first frame, that the sign-in failed or was cancelled and where to try again.
class TestMessage : public engine::Component {
  public:
    static constexpr const char* kText =
        "Error or Cancelled on sign in, you can try to sign in again from top right menu. Cloud save is "
        "disabled "
        "if not logged-in";

  protected:
    void Start() override;
};

}  // namespace sarvoli
