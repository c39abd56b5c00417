#include "game/core/button_helper.h"

#include <string>

#include "game/core/constants.h"
#include "game/core/level_manager.h"
#include "game/core/progress_manager.h"

namespace sarvoli {

void ButtonHelper::Awake() {
    _progressManager = ProgressManager::progressManager;
}

void ButtonHelper::Change(std::string_view sceneName) {
    if (LevelManager* levels = _progressManager ? _progressManager->LevelManager() : nullptr) {
        levels->ChangeLevel(std::string(sceneName));
    }
}

void ButtonHelper::BackToTitleScreen() {
    Change(Constants::TitleScreen);
}

void ButtonHelper::ToMenuScreen() {
    Change(Constants::MenuScreen);
}

void ButtonHelper::RestartLevel() {
    Change(Constants::GamePlay);
}

}  // namespace sarvoli
