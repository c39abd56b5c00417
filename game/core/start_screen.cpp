/*
 * Passes the title screen's start button to the session's flow and its privacy button to the
 * stored callback.
 */
#include "game/core/start_screen.h"

#include "game/core/level_manager.h"
#include "game/session/session.h"

namespace sarvoli {

void StartScreen::StartGame() {
    FollowFlow(SessionOf(world()), FlowEvent::StartGame);
}

void StartScreen::ShowPrivacySetting() {
    if (showPrivacyDialog_) {
        showPrivacyDialog_();
    }
}

}  // namespace sarvoli
