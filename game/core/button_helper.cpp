#include "game/core/button_helper.h"

#include "game/core/level_manager.h"

namespace sarvoli {

void ButtonHelper::BackToTitleScreen() {
    FollowFlow(FlowEvent::BackToTitle);
}

void ButtonHelper::ToMenuScreen() {
    FollowFlow(FlowEvent::BackToMenu);
}

void ButtonHelper::RestartLevel() {
    FollowFlow(FlowEvent::Restart);
}

}  // namespace sarvoli
