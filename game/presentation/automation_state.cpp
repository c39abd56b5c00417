/*
 * Reads the progress store, its level manager and the world's clock into one JSON object, changing
 * none of them. The keys scene, timeScale, wallet and stars are present in both results, so a
 * reader need not test for them.
 */
#include "game/presentation/automation_state.h"

#include "engine/core/world.h"
#include "game/core/level_manager.h"
#include "game/core/progress_manager.h"

namespace sarvoli {

nlohmann::json DescribeGameState(const engine::World& world) {
    nlohmann::json state;
    const ProgressManager* progress = ProgressManager::progressManager;
    const LevelManager* levels = progress ? progress->LevelManager() : nullptr;
    state["scene"] = levels ? levels->CurrentLoadedScene() : "";
    state["timeScale"] = world.time().timeScale;
    // Null marks a missing store, which a reader can thus tell from a wallet whose counts are
    // zero.
    if (!progress) {
        state["wallet"] = nullptr;
        state["stars"] = nlohmann::json::object();
        return state;
    }
    state["wallet"] = {{"money", progress->money},     {"token", progress->token},
                       {"lives", progress->lives},     {"BonusToken", progress->BonusToken},
                       {"maxBowl", progress->maxBowl}, {"levelFinished", progress->levelFinished}};
    state["stars"] = progress->starsAchieved;
    return state;
}

}  // namespace sarvoli
