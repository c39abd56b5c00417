/*
 * Shows a level button's stars, lock and next-level mark from the player's progress. Start takes
 * the level's name and number from LevelSettings, draws once, and subscribes ShowBest to the
 * progress store's OnLoad so that loaded data redraws the button. OnDestroy removes that
 * subscription, so the store does not call a destroyed component.
 */
#include "game/level/star_display.h"

#include "engine/core/game_object.h"
#include "game/core/progress_manager.h"
#include "game/level/level_settings.h"
#include "game/session/session.h"

namespace sarvoli {

void StarDisplay::Start() {
    if (const auto* settings = gameObject().GetComponent<LevelSettings>()) {
        levelName = settings->levelName;
        level = settings->difficultyLevel;
    }
    ShowBest();
    if (ProgressManager* progress = SessionOf(world()).ChangeProgress()) {
        progress->OnLoad.Subscribe(this, &StarDisplay::ShowBest);
    }
}

void StarDisplay::OnDestroy() {
    if (ProgressManager* progress = SessionOf(world()).ChangeProgress()) {
        progress->OnLoad.Unsubscribe(this, &StarDisplay::ShowBest);
    }
}

void StarDisplay::ShowBest() {
    int shown = 0;
    // Without a progress store the button shows no stars and only levels up to 1 count as open.
    int open = 1;
    if (const ProgressManager* progress = SessionOf(world()).Progress()) {
        if (const auto found = progress->starsAchieved.find(levelName);
            found != progress->starsAchieved.end()) {
            shown = found->second;
        }
        open = progress->levelFinished;
    }
    // With `levelFinished` at 3, level 3 carries the next mark, level 4 is locked, and level 2
    // shows neither.
    const bool locked = level > open;
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        if (engine::GameObject* star = stars[i].Get()) {
            star->SetActive(i < shown);
        }
        if (engine::GameObject* shadow = shadows[i].Get()) {
            shadow->SetActive(!locked);
        }
    }
    if (engine::GameObject* mark = lock.Get()) {
        mark->SetActive(locked);
    }
    if (engine::GameObject* mark = nextMark.Get()) {
        mark->SetActive(level == open);
    }
}

}  // namespace sarvoli
