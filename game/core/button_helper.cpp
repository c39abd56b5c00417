/*
 * Each button only reports an event; the scene flow decides from the screen now shown whether and
 * where it leads.
 */
#include "game/core/button_helper.h"

#include "game/core/level_manager.h"
#include "game/session/session.h"

namespace sarvoli {

void ButtonHelper::BackToTitleScreen() {
    FollowFlow(SessionOf(world()), FlowEvent::BackToTitle);
}

void ButtonHelper::ToMenuScreen() {
    FollowFlow(SessionOf(world()), FlowEvent::BackToMenu);
}

void ButtonHelper::RestartLevel() {
    FollowFlow(SessionOf(world()), FlowEvent::Restart);
}

}  // namespace sarvoli
