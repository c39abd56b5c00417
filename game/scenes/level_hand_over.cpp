/*
 * Turns the loaded level list into what a level needs to start: its customer kinds and its
 * settings or difficulty record. LevelCustomerKinds feeds both the menu's buttons, through
 * ApplyLevelListValues, and LevelHandOver, so the two ways into a level send the same customers.
 */
#include "game/scenes/level_hand_over.h"

#include "game/scenes/customer_templates.h"

namespace sarvoli {

// Walks the listed names outside and the templates inside, so the result follows the list's order.
// A name with no template "Customer_<name>" is skipped silently, and a name listed twice is added
// twice.
std::shared_ptr<const std::vector<engine::Template>> LevelCustomerKinds(const GameAssets& assets) {
    const std::vector<engine::Template> all =
        MakeCustomerTemplates(assets.customers, assets.catalogue, MakeCustomerVoices());
    auto chosen = std::make_shared<std::vector<engine::Template>>();
    for (const std::string& name : assets.levels.customerKinds) {
        for (const engine::Template& kind : all) {
            if (kind.name == "Customer_" + name) {
                chosen->push_back(kind);
            }
        }
    }
    return chosen;
}

void ApplyLevelListValues(LevelSettings& settings, const LevelListAssets& levels,
                          std::vector<engine::Template> customerKinds) {
    settings.maxLevel = levels.maxLevel;
    settings.difficulyGraph = levels.difficulty;
    settings.maxMinutes = levels.maxMinutes;
    settings.maxTurnover = levels.maxTurnover;
    settings.maxDelay = levels.maxDelay;
    settings.emitTimer = levels.emitTimer;
    settings.customerType = std::move(customerKinds);
}

LevelDifficulty LevelHandOver(const GameAssets& assets, int level) {
    const LevelListAssets& levels = assets.levels;
    // The default minutes of a fresh LevelSettings go in, as in the menu's level list, so both get
    // the same values.
    AutoLevelValues values = LevelValuesOf(levels, level, LevelSettings().minutes);
    LevelDifficulty record;
    record.levelName = std::move(values.levelName);
    record.currentLevel = level;
    record.customerType = *LevelCustomerKinds(assets);
    record.emitTimer = levels.emitTimer;
    record.delayTimer = std::move(values.delayTimer);
    record.waitingFactor = values.waitingFactor;
    record.minutes = values.minutes;
    record.turnover = values.turnover;
    return record;
}

}  // namespace sarvoli
