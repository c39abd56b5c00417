#include "game/level/level_settings.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/level_manager.h"
#include "game/core/progress_manager.h"

namespace sarvoli {
namespace {

struct LengthBand {
    int lastLevel;
    float minutes;
};

// Levels 1-10 last 2 minutes, 11-20 2.16 minutes and so on up to 4 minutes for 91-100.
constexpr std::array<LengthBand, 10> kLengthByTens{{{10, 2},
                                                    {20, 2.16f},
                                                    {30, 2.25f},
                                                    {40, 2.5f},
                                                    {50, 2.66f},
                                                    {60, 2.75f},
                                                    {70, 3},
                                                    {80, 3.5f},
                                                    {90, 3.75f},
                                                    {100, 4}}};

}  // namespace

float LevelSettings::mapRange(float val, float inputMin, float inputMax, float outMin, float outMax) {
    return (val - inputMin) * (outMax - outMin) / (inputMax - inputMin) + outMin;
}

std::string LevelSettings::LevelNameOf(int level) {
    return fmt::format("Level{:02}", level);
}

float LevelSettings::MinutesOf(int level, float difficulty, float maxMinutes, float templateMinutes) {
    if (level >= 1 && level <= 100) {
        for (const LengthBand& band : kLengthByTens) {
            if (level <= band.lastLevel) {
                return band.minutes;
            }
        }
    }
    if (level >= 101 && level <= 200) {
        return maxMinutes * difficulty + 1.5f;
    }
    return templateMinutes;
}

float LevelSettings::ThresholdOf(float maxTurnover, float difficulty) {
    const float product = maxTurnover * difficulty;
    return std::ceil(product);
}

void LevelSettings::Start() {
    ProgressManager* progress = ProgressManager::progressManager;
    if (progress) {
        _levelManager = progress->LevelManager();
    }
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
    values.minutes = MinutesOf(level, values.difficultyFloat, maxMinutes, minutes);
    for (std::size_t i = 0; i < values.turnover.size(); ++i) {
        values.turnover[i] = ThresholdOf(maxTurnover[i], values.difficultyFloat);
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
    if (LevelManager* levels = _levelManager ? _levelManager : progress->LevelManager()) {
        levels->ChangeLevel(gameLevel);
    }
}

}  // namespace sarvoli
