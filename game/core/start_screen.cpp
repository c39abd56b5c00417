#include "game/core/start_screen.h"

#include "game/core/constants.h"
#include "game/core/level_manager.h"
#include "game/core/progress_manager.h"

namespace sarvoli {

void StartScreen::Start() {
    _manager = ProgressManager::progressManager;
}

void StartScreen::StartGame() {
    if (LevelManager* levels = _manager ? _manager->LevelManager() : nullptr) {
        levels->StartCoroutine(levels->ChangeLevelAsync(std::string(Constants::MenuScreen)));
    }
}

void StartScreen::ShowPrivacySetting() {
    if (showPrivacyDialog_) {
        showPrivacyDialog_();
    }
}

}  // namespace sarvoli
