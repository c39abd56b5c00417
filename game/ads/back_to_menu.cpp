/*
 * Fetches the level manager from the progress store in Awake and sends it the menu event on each
 * press; without one, a press does nothing.
 */
#include "game/ads/back_to_menu.h"

#include "game/core/level_manager.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {

void BackToMenu::Awake() {
    if (const ProgressManager* progress = SessionOf(world()).Progress()) {
        levelManager = progress->LevelManager();
    }
}

void BackToMenu::ReturnToMenu() {
    if (LevelManager* levels = levelManager.Get()) {
        levels->Follow(FlowEvent::BackToMenu);
    }
}

}  // namespace sarvoli
