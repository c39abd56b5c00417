/*
 * Shows whichever simulated network has an ad on screen. LateUpdate asks Showing afresh each frame
 * and fills or hides the panel, so no ad state is kept here; the back key and the close button
 * both end in Close.
 */
#include "app/test_ad_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/text.h"

namespace sarvoli::app {

platform::SimulatedAdNetwork* TestAdScreen::Showing() const {
    // The first network in wiring order wins if several show an ad.
    for (const auto& network : wiring_.networks) {
        if (network->Showing()) {
            return network.get();
        }
    }
    return nullptr;
}

void TestAdScreen::Awake() {
    keySubscription_ = InputOf(world()).onKeyDown.Subscribe([this](engine::Key key) { OnKey(key); });
}

void TestAdScreen::OnDestroy() {
    InputOf(world()).onKeyDown.Unsubscribe(keySubscription_);
}

void TestAdScreen::OnKey(engine::Key key) {
    // TakeKeyDown comes last because it consumes the press: without an ad, or for another key, the
    // press is left for the game.
    if (key == engine::Key::Back && Showing() != nullptr && InputOf(world()).TakeKeyDown(key)) {
        Close();
    }
}

void TestAdScreen::LateUpdate() {
    platform::SimulatedAdNetwork* network = Showing();
    wiring_.panel->SetActive(network != nullptr);
    if (network == nullptr) {
        return;
    }
    wiring_.title->SetText("Test ad — " + std::string(network->Name()));
    // Whole seconds still to watch; a countdown that has just reached a whole second shows that second.
    const double secondsLeft = std::max(0.0, network->Showing()->secondsLeft - engine::kTimeEpsilon);
    wiring_.countdown->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
}

void TestAdScreen::Close() {
    if (platform::SimulatedAdNetwork* network = Showing()) {
        network->Close();
    }
}

}  // namespace sarvoli::app
