#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/key.h"
#include "platform/ads/simulated_ad_network.h"

namespace engine {
class Text;
}

namespace sarvoli::app {

// The full-screen test ad of the simulated networks, drawn by the game over everything: "Test ad —
// <network>", the seconds left and a close button ("AdCloseButton"). It follows whichever network has an
// ad on screen and hides itself when none has. While it shows, the back key is the ad's, as it is a real
// network's on a phone: it closes the ad as the close button does and reaches nothing behind it.
class TestAdScreen : public engine::Component {
  public:
    struct Wiring {
        std::vector<std::shared_ptr<platform::SimulatedAdNetwork>> networks;
        engine::GameObject* panel = nullptr;
        engine::Text* title = nullptr;
        engine::Text* countdown = nullptr;
    };

    explicit TestAdScreen(Wiring wiring) : wiring_(std::move(wiring)) {}

    // The close button: the ad on screen goes away (a rewarded video closed early pays nothing).
    void Close();

  protected:
    void Awake() override;
    void OnDestroy() override;
    // After the frame's network step, so the screen shows this frame's countdown.
    void LateUpdate() override;

  private:
    platform::SimulatedAdNetwork* Showing() const;
    // Before any component's Update, so the game's back-key handler never sees a press the ad took.
    void OnKey(engine::Key key);

    Wiring wiring_;
    engine::SubscriptionId keySubscription_ = 0;
};

}  // namespace sarvoli::app
