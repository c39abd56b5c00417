#include "game/level/level_settings.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/level_manager.h"
#include "game/core/progress_manager.h"
#include "game/level/level_rules.h"

namespace sarvoli {

float LevelSettings::mapRange(float val, float inputMin, float inputMax, float outMin, float outMax) {
    return (val - inputMin) * (outMax - outMin) / (inputMax - inputMin) + outMin;
}

void LevelSettings::Start() {
    const ProgressManager* progress = ProgressManager::progressManager;
    if (engine::Button* button = thisButton.Get()) {
        button->SetInteractable(progress && progress->levelFinished >= difficultyLevel);
    }
    if (useAutoSettings) {
        ApplyAutoSettings();
    }
}

AutoLevelValues LevelSettings::AutoSettingsFor(int level) const {
    AutoLevelValues values;
    values.difficultyFloat = difficulyGraph.Evaluate(static_cast<float>(level) / maxLevel);
    values.levelName = LevelNameOf(level);
    values.waitingFactor =
        mapRange(values.difficultyFloat, difficulyGraph.Evaluate(0), difficulyGraph.Evaluate(2), 1.5f, 0.8f);
    values.minutes = LevelMinutes(level, values.difficultyFloat, maxMinutes, minutes);
    for (std::size_t i = 0; i < values.turnover.size(); ++i) {
        values.turnover[i] = StarThreshold(maxTurnover[i], values.difficultyFloat);
    }
    // Harder levels bring the next customer sooner.
    for (const float delay : maxDelay) {
        values.delayTimer.push_back(delay * ((1 - values.difficultyFloat) + 0.5f));
    }
    return values;
}

void LevelSettings::ApplyAutoSettings() {
    AutoLevelValues values = AutoSettingsFor(difficultyLevel);
    difficultyFloat = values.difficultyFloat;
    levelName = std::move(values.levelName);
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
    ProgressManager* progress = ProgressManager::progressManager;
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
    ChangeScene(gameLevel);
}

}  // namespace sarvoli
