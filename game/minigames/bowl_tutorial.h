#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"

namespace sarvoli {

// The bowl-cleaning hint: it goes for good at the first finger down anywhere on the screen, or at the
// first rubbing key (Left or Right), which rubs as a finger does.
class BowlTutorial : public engine::Component {
  public:
    int draggingFinger = -1;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnFingerDown(const engine::Finger& finger);
    void OnKeyDown(engine::Key key);
    void Dismiss();

    engine::SubscriptionId downSubscription_ = 0;
    engine::SubscriptionId keySubscription_ = 0;
};

}  // namespace sarvoli
