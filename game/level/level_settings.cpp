/*
 * Keeps a level button's values and its open or locked look, and passes the values on when it is
 * pressed. Start settles both, and SetLevelDiff later copies the fields into the progress store.
 */
#include "game/level/level_settings.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/level_manager.h"
#include "game/core/progress_manager.h"
#include "game/level/level_rules.h"
#include "game/session/session.h"

namespace sarvoli {

void LevelSettings::Start() {
    // Called directly because the subscription below reports only later loads.
    ShowPlayable();
    if (ProgressManager* progress = SessionOf(world()).ChangeProgress()) {
        progress->OnLoad.Subscribe(this, &LevelSettings::ShowPlayable);
    }
    if (useAutoSettings) {
        ApplyAutoSettings();
    }
}

void LevelSettings::OnDestroy() {
    if (ProgressManager* progress = SessionOf(world()).ChangeProgress()) {
        // Without this the store would go on calling a destroyed button.
        progress->OnLoad.Unsubscribe(this, &LevelSettings::ShowPlayable);
    }
}

void LevelSettings::ShowPlayable() {
    const ProgressManager* progress = SessionOf(world()).Progress();
    if (engine::Button* button = thisButton.Get()) {
        // With levelFinished at 3, levels 1 to 3 are open; without a store the button stays
        // locked.
        button->SetInteractable(progress && progress->levelFinished >= difficultyLevel);
    }
}

void LevelSettings::ApplyAutoSettings() {
    // The values are matched by position, so their order must follow the fields of
    // DifficultyScales.
    const DifficultyScales scales{difficulyGraph, maxLevel, maxMinutes, maxTurnover, maxDelay};
    TakeValues(AutoLevelValuesFor(difficultyLevel, scales, minutes));
}

void LevelSettings::TakeValues(AutoLevelValues values) {
    difficultyFloat = values.difficultyFloat;
    levelName = std::move(values.levelName);
    // Uses the member, since values.levelName has just been moved from.
    gameObject().SetName(levelName);
    if (engine::Text* number = childText.Get()) {
        number->SetText(fmt::format("{}", difficultyLevel));
    }
    waitingFactor = values.waitingFactor;
    minutes = values.minutes;
    turnover = values.turnover;
    delayTimer = std::move(values.delayTimer);
}

void LevelSettings::SetLevelDiff() {
    ProgressManager* progress = SessionOf(world()).ChangeProgress();
    if (!progress) {
        return;
    }
    LevelDifficulty& record = progress->levelDiff;
    record.levelName = levelName;
    record.currentLevel = difficultyLevel;
    record.customerType = customerType;
    record.emitTimer = emitTimer;
    record.delayTimer = delayTimer;
    record.waitingFactor = waitingFactor;
    record.minutes = minutes;
    record.turnover = turnover;
    // Comes last because the level reads this record when it starts.
    FollowFlow(SessionOf(world()), FlowEvent::ChooseLevel);
}

}  // namespace sarvoli
