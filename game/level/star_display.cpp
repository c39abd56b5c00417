#include "game/level/star_display.h"

#include "engine/core/game_object.h"
#include "game/core/progress_manager.h"
#include "game/level/level_settings.h"

namespace sarvoli {

void StarDisplay::Start() {
    if (const auto* settings = gameObject().GetComponent<LevelSettings>()) {
        levelName = settings->levelName;
    }
    ShowBest();
    if (ProgressManager* progress = ProgressManager::progressManager) {
        progress->OnLoad.Subscribe(this, &StarDisplay::ShowBest);
    }
}

void StarDisplay::OnDestroy() {
    if (ProgressManager* progress = ProgressManager::progressManager) {
        progress->OnLoad.Unsubscribe(this, &StarDisplay::ShowBest);
    }
}

void StarDisplay::ShowBest() {
    int shown = 0;
    if (const ProgressManager* progress = ProgressManager::progressManager) {
        if (const auto found = progress->starsAchieved.find(levelName);
            found != progress->starsAchieved.end()) {
            shown = found->second;
        }
    }
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        if (engine::GameObject* star = stars[i].Get()) {
            star->SetActive(i < shown);
        }
    }
}

}  // namespace sarvoli
