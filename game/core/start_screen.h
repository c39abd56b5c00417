#pragma once

#include <functional>

#include "engine/core/component.h"

namespace sarvoli {

// The title screen's buttons: start the game, or open the privacy settings.
class StartScreen : public engine::Component {
  public:
    // How to show the privacy dialog; empty until the game has one, and the button then does nothing.
    explicit StartScreen(std::function<void()> showPrivacyDialog = {})
        : showPrivacyDialog_(std::move(showPrivacyDialog)) {}

    void StartGame();
    void ShowPrivacySetting();

  private:
    std::function<void()> showPrivacyDialog_;
};

}  // namespace sarvoli
