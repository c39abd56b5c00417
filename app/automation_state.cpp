#include "app/automation_state.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/backkey/back_button_handler.h"
#include "game/cloud/cloud_save.h"
#include "game/core/level_manager.h"
#include "game/core/progress_manager.h"
#include "game/level/game_states.h"
#include "game/level/tap_manager.h"
#include "game/minigames/bowl_clean_game.h"
#include "game/minigames/touch_clean.h"
#include "game/minigames/wheel_of_fortune.h"
#include "game/session/session.h"
#include "platform/android/android_platform.h"

namespace sarvoli::app {
namespace {

std::string_view GameStateName(GameState state) {
    switch (state) {
        case GameState::START:
            return "START";
        case GameState::GAMEPLAY:
            return "GAMEPLAY";
        case GameState::END:
            return "END";
    }
    return "";
}

// The level in play, as a tester reads it off the screen: state, money, timer, counts, combo, the bowl
// count and every item's stock.
nlohmann::json DescribeLevel(const GameStates& level, const TapManager* counter) {
    nlohmann::json stocks = nlohmann::json::object();
    if (counter) {
        for (const auto& [item, stock] : counter->toppingsAmount) {
            stocks[item] = stock;
        }
    }
    return {{"gameState", GameStateName(level.gameState)},
            {"currentLevel", level.currentLevel},
            {"money", level.money},
            {"timer", level.TimerText()},
            {"customerServed", level.customerServed},
            {"customerLose", level.customerLose},
            {"comboCount", level.comboCount},
            {"comboActive", level.comboActive},
            {"moneyRatio", level.moneyRatio},
            {"currentMirot", counter ? counter->currentMirot : 0},
            {"stocks", std::move(stocks)}};
}

std::string_view BowlStateName(BowlCleanGame::GameState state) {
    switch (state) {
        case BowlCleanGame::GameState::START:
            return "START";
        case BowlCleanGame::GameState::GAMEPLAY:
            return "GAMEPLAY";
        case BowlCleanGame::GameState::PAUSED:
            return "PAUSED";
        case BowlCleanGame::GameState::END:
            return "END";
    }
    return "";
}

// The bowl-cleaning game: its state, the timer text, the bowls cleaned so far and the dirt left on the
// bowl in front (1 dirty to 0 clean; null until the first bowl comes).
nlohmann::json DescribeBowlCleaning(const BowlCleanGame& game) {
    const TouchClean* bowl = game.CurrentBowl();
    return {{"kind", "bowl"},
            {"state", BowlStateName(game.gameState)},
            {"timer", game.timerText},
            {"bowlsCleaned", game.TempLives()},
            {"dirt", bowl ? nlohmann::json(bowl->DirtLeft()) : nlohmann::json(nullptr)}};
}

// Every pending purchase or upgrade by timer key: when it falls due and the seconds left until then.
nlohmann::json DescribeUpgrades(const ProgressManager& progress, engine::DateTime now) {
    nlohmann::json upgrades = nlohmann::json::object();
    for (const auto& [key, due] : progress.nextBuyTimer) {
        upgrades[key] = {{"due", due.ToIsoString()},
                         {"remaining", std::max(0.0, (due - now).TotalSeconds())}};
    }
    return upgrades;
}

std::string_view ProviderName(AdsProvider provider) {
    switch (provider) {
        case AdsProvider::Yodo1:
            return "Yodo1";
        case AdsProvider::Appodeal:
            return "Appodeal";
    }
    return "";
}

// The configuration in force: null for both until the run's one configuration has arrived.
void DescribeConfig(const ProgressManager& progress, nlohmann::json& state) {
    const std::optional<RemoteConfig>& config = progress.RemoteConfigValue();
    if (!config) {
        state["adsOrder"] = nullptr;
        state["nextAdsTimer"] = nullptr;
        return;
    }
    nlohmann::json order = nlohmann::json::array();
    for (const AdsProvider provider : config->AdsOrder) {
        order.push_back(ProviderName(provider));
    }
    state["adsOrder"] = std::move(order);
    state["nextAdsTimer"] = config->NextAdsTimer;
}

// The panels the back key would close, the topmost last.
nlohmann::json DescribePanels(const engine::World& world) {
    const auto* handler = world.FindObjectOfType<BackButtonHandler>();
    return handler ? nlohmann::json(handler->PanelNames()) : nlohmann::json::array();
}

// Every address the game has opened in this run, in order.
void DescribeOpenedAddresses(const engine::World& world, nlohmann::json& state) {
    const auto* android = world.FindModule<platform::AndroidPlatform>();
    state["openedAddresses"] = android ? android->OpenedAddresses() : std::vector<std::string>{};
}

// The bonus wheel: where it points (degrees, 0 to 360, counter-clockwise), how fast it turns (degrees per
// second, clockwise negative), whether it has been seen turning and has paid, and the prize the pointer read
// (type null for none).
nlohmann::json DescribeWheel(const WheelOfFortune& wheel) {
    const float angle = std::fmod(wheel.transform().Rotation(), 360.0f);
    const auto* body = wheel.myRB.Get();
    return {
        {"kind", "wheel"},
        {"angle", angle < 0 ? angle + 360 : angle},
        {"angularVelocity", body ? body->AngularVelocity() : 0.0f},
        {"spinned", wheel.spinned},
        {"doneSpin", wheel.doneSpin},
        {"bonusType", wheel.bonusType.empty() ? nlohmann::json(nullptr) : nlohmann::json(wheel.bonusType)},
        {"bonusAmount", wheel.bonusAmount}};
}

// Whether the player signed in to the games service in this run, and the achievements the account has
// unlocked (by identifier, in the service's order).
void DescribeGamesService(const ProgressManager& progress, nlohmann::json& state) {
    const auto* cloud = progress.gameObject().GetComponent<CloudSave>();
    state["signedIn"] = cloud && cloud->GoogleLoggedIn();
    nlohmann::json unlocked = nlohmann::json::array();
    if (const platform::IGamesService* service = CloudSave::ActivePlatform(SessionOf(progress.world()))) {
        for (const platform::AchievementState& achievement : service->Achievements()) {
            if (achievement.unlocked) {
                unlocked.push_back(achievement.id);
            }
        }
    }
    state["achievements"] = std::move(unlocked);
}

}  // namespace

nlohmann::json DescribeGameState(const engine::World& world) {
    nlohmann::json state;
    const Session* session = FindSession(world);
    const ProgressManager* progress = session ? session->Progress() : nullptr;
    const LevelManager* levels = session ? SceneChanger(*session) : nullptr;
    state["scene"] = levels ? levels->CurrentLoadedScene() : "";
    state["timeScale"] = world.time().timeScale;
    state["panels"] = DescribePanels(world);
    DescribeOpenedAddresses(world, state);
    if (const auto* level = world.FindObjectOfType<GameStates>()) {
        state["level"] = DescribeLevel(*level, world.FindObjectOfType<TapManager>());
    }
    if (const auto* bowlCleaning = world.FindObjectOfType<BowlCleanGame>()) {
        state["minigame"] = DescribeBowlCleaning(*bowlCleaning);
    }
    if (const auto* wheel = world.FindObjectOfType<WheelOfFortune>()) {
        state["minigame"] = DescribeWheel(*wheel);
    }
    if (!progress) {
        state["wallet"] = nullptr;
        state["stars"] = nlohmann::json::object();
        state["upgrades"] = nlohmann::json::object();
        state["adsOrder"] = nullptr;
        state["nextAdsTimer"] = nullptr;
        return state;
    }
    state["wallet"] = {{"money", progress->money},     {"token", progress->token},
                       {"lives", progress->lives},     {"BonusToken", progress->BonusToken},
                       {"maxBowl", progress->maxBowl}, {"levelFinished", progress->levelFinished}};
    state["stars"] = progress->starsAchieved;
    state["upgrades"] = DescribeUpgrades(*progress, world.clock().Now());
    // The earliest next rewarded video; the smallest date-time while none has been watched.
    state["nextAdTime"] = progress->nextAdTime.ToIsoString();
    DescribeConfig(*progress, state);
    DescribeGamesService(*progress, state);
    return state;
}

}  // namespace sarvoli::app
