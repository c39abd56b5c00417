#include "game/core/start_screen.h"

#include "game/core/level_manager.h"

namespace sarvoli {

void StartScreen::StartGame() {
    FollowFlow(FlowEvent::StartGame);
}

void StartScreen::ShowPrivacySetting() {
    if (showPrivacyDialog_) {
        showPrivacyDialog_();
    }
}

}  // namespace sarvoli
