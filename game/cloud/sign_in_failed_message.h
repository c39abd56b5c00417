#pragma once

#include "engine/core/component.h"

namespace sarvoli {

// The games service's 'TestMessage', which is no test: tells the player, on its first frame, that the sign-in
// failed or was cancelled and where to try again.
class SignInFailedMessage : public engine::Component {
  public:
    static constexpr const char* kText =
        "Error or Cancelled on sign in, you can try to sign in again from top right menu. Cloud save is "
        "disabled "
        "if not logged-in";

  protected:
    void Start() override;
};

}  // namespace sarvoli
