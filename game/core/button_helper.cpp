/*
 * Each button target passes a fixed scene name to ChangeScene, which does nothing while there is
 * no scene changer.
 */
#include "game/core/button_helper.h"

#include "game/core/constants.h"
#include "game/core/level_manager.h"

namespace sarvoli {

void ButtonHelper::BackToTitleScreen() {
    ChangeScene(Constants::TitleScreen);
}

void ButtonHelper::ToMenuScreen() {
    ChangeScene(Constants::MenuScreen);
}

void ButtonHelper::RestartLevel() {
    ChangeScene(Constants::GamePlay);
}

}  // namespace sarvoli
