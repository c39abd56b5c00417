/*
 * Plays whole campaigns in a headless game: shop, play a level, return to the menu, let time pass,
 * and again. PlayCampaign sets up a temporary data folder and a CampaignPlayer, whose Play goes
 * through the level range and then the replays on the same progress. PlayOne does one such round
 * and fills a CampaignLevel. The gems earned and the deliveries still awaited are carried from one
 * round to the next, so the levels have to be played in sequence. Campaign's two JSON methods
 * store a result as one line and read it back.
 */
#include "app/bot/campaign_session.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/bot/level_bot.h"
#include "app/bot/temporary_folder.h"
#include "engine/core/game_object.h"
#include "engine/core/life_token.h"
#include "engine/headless/harness.h"
#include "engine/ui/button.h"
#include "game/core/constants.h"
#include "game/core/level_manager.h"
#include "game/core/progress_manager.h"
#include "game/level/game_states.h"
#include "game/scenes/build_list.h"
#include "game/scenes/level_hand_over.h"
#include "game/session/session.h"
#include "game/shop/upgrade_manager.h"

namespace sarvoli::bot {
namespace {

constexpr double kLongestLevelSeconds = 12 * 60;
constexpr double kSceneChangeSeconds = 10;
// The result screen counts the stars before its buttons lead back to the menu.
constexpr double kResultSeconds = 1;
// The notice's button, and more notices than the shop can queue between two levels.
constexpr std::string_view kNoticeButton = "MsgBox";
// Bounds the loop in ReadNotices, so a notice that stays open cannot hold up the campaign for
// ever.
constexpr int kMostNotices = 64;

std::vector<std::string> Keys(const std::vector<ShopOffer>& offers) {
    std::vector<std::string> keys;
    for (const ShopOffer& offer : offers) {
        keys.push_back(offer.key);
    }
    return keys;
}

std::vector<std::string> PendingKeys(const ProgressManager& store) {
    std::vector<std::string> keys;
    // The timer map is keyed by item, so its keys are the purchases still on their way; the due
    // times are not needed here.
    for (const auto& [key, due] : store.nextBuyTimer) {
        keys.push_back(key);
    }
    return keys;
}

int OwnedItems(const ProgressManager& store) {
    int owned = 0;
    for (const Toppings& record : store.toppings) {
        // Mirot is left out of the count even when its record says owned.
        owned += record.owned && record.Item() != Topping::Mirot ? 1 : 0;
    }
    return owned;
}

class CampaignPlayer {
  public:
    // `assets_` is copied from the parameter before `game_` moves it away. Members are initialised
    // in the order of their declaration, so `assets_` must stay declared before `game_`, or it
    // would end up null.
    CampaignPlayer(std::shared_ptr<const GameAssets> assets, const CampaignSettings& settings,
                   const std::filesystem::path& folder)
        : assets_(assets), settings_(settings), game_(Config(std::move(assets), settings, folder)) {}

    Campaign Play() {
        Campaign campaign{settings_.seed, {}};
        // If the menu does not appear in time, the campaign is returned with its seed and no
        // levels.
        if (!ReachScene(Constants::MenuScreen)) {
            return campaign;
        }
        // Taken once the menu is up, so start-up does not count as time played.
        begun_ = game_.clock().Now();
        for (int level = settings_.firstLevel; level <= settings_.lastLevel; ++level) {
            campaign.levels.push_back(Observed(level));
        }
        // Replays are appended after the range, so a level number can occur more than once and
        // need not ascend.
        for (const int level : settings_.replays) {
            campaign.levels.push_back(Observed(level));
        }
        return campaign;
    }

  private:
    static engine::HarnessConfig Config(std::shared_ptr<const GameAssets> assets,
                                        const CampaignSettings& settings,
                                        const std::filesystem::path& folder) {
        SceneOptions options;
        options.introSeconds = 0.1;
        options.firstScene = std::string(Constants::MenuScreen);
        engine::HarnessConfig config;
        config.buildList = MakeGameBuildList(std::move(assets), options);
        config.seed = settings.seed;
        config.dataFolder = folder;
        return config;
    }

    ProgressManager& Store() { return *SessionOf(game_.world()).ChangeProgress(); }

    // Runs the game until `scene` is the loaded one or the time allowed is up, and tells which.
    // Progress and level manager may still be missing while the game starts, so both are checked
    // on each poll.
    bool ReachScene(std::string_view scene) {
        return game_.RunUntil(
            [this, scene] {
                const ProgressManager* store = SessionOf(game_.world()).Progress();
                const LevelManager* levels = store ? store->LevelManager() : nullptr;
                return levels && levels->CurrentLoadedScene() == scene;
            },
            kSceneChangeSeconds);
    }

    CampaignLevel Observed(int level) {
        CampaignObserver* observer = settings_.observer;
        if (observer) {
            observer->LevelStarts(level);
        }
        // Counted around the whole of PlayOne, so the frames reported to the observer include
        // shopping, notices and scene changes as well as the level.
        const std::int64_t framesBefore = game_.Frame();
        CampaignLevel played = PlayOne(level);
        if (observer) {
            observer->LevelEnded(played, game_.Frame() - framesBefore);
        }
        return played;
    }

    CampaignLevel PlayOne(int level) {
        CampaignLevel played;
        played.level = level;
        ProgressManager& store = Store();
        const engine::DateTime now = game_.clock().Now();
        // Read before gems are spent, so it holds what arrived by waiting; the items finished with
        // gems are appended below and also kept apart in `gemmed`.
        played.arrived = Delivered(store);
        played.gemmed = FinishWithGems(store, now, earnedGems_);
        played.arrived.insert(played.arrived.end(), played.gemmed.begin(), played.gemmed.end());
        // The settings' policy is copied and given the catalogue's prerequisites, leaving the
        // settings unchanged.
        ShopPolicy policy = settings_.policy;
        policy.prerequisites = assets_->catalogue.prerequisites;
        played.bought = Keys(Shop(store, now, policy));
        if (UpgradeManager* scheduler = UpgradeManager::Instance) {
            scheduler->StartUpgrade();
        }
        // The timers are read after the scheduler has been started and a frame has run. The same
        // list is remembered in `waiting_` for the comparison at the next level.
        game_.Frames(1);
        played.pending = PendingKeys(store);
        waiting_ = played.pending;
        played.owned = OwnedItems(store);
        played.maxBowl = store.maxBowl;

        ReadNotices();
        // Read after shopping and notices and just before the level, so the difference taken later
        // is what the level changed and not what the shop took.
        const int tokenBefore = store.token;
        // The level's settings are in place before the scene change that starts it; entry 2 of the
        // turnover is kept as the three-star threshold.
        store.levelDiff = LevelHandOver(*assets_, level);
        played.threeStar = static_cast<int>(store.levelDiff.turnover[2]);
        store.LevelManager()->ChangeLevel(std::string(Constants::GamePlay));
        PlayLevelToItsEnd(played);
        // Going from 7 gems to 9 counts as 2 won; a drop counts as 0, so it cannot reduce the gems
        // left to spend. From here on the progress is fetched anew through Store() and not through
        // the reference taken before the scene changed.
        played.gemsWon = std::max(0, Store().token - tokenBefore);
        earnedGems_ += played.gemsWon;
        played.wallet = Store().money;
        played.token = Store().token;

        Store().LevelManager()->ChangeLevel(std::string(Constants::MenuScreen));
        ReachScene(Constants::MenuScreen);
        // Moves the virtual clock on by the pause between two levels without playing it through,
        // which is what gives deliveries time to fall due. The frame after it runs the game at the
        // new time before the next level looks at the timers.
        game_.clock().Advance(engine::TimeSpan::FromMinutes(settings_.minutesBetween));
        game_.Frames(1);
        // Virtual time since the menu first appeared, pauses included: 4 minutes of play and a
        // pause of 2 come to 0.1 hours.
        played.elapsedHours = (game_.clock().Now() - begun_).TotalHours();
        return played;
    }

    // What was waiting when the level before started and is no longer.
    std::vector<std::string> Delivered(const ProgressManager& store) const {
        std::vector<std::string> delivered;
        // Empty before the first level, so nothing counts as delivered there.
        for (const std::string& key : waiting_) {
            if (!store.nextBuyTimer.contains(key)) {
                delivered.push_back(key);
            }
        }
        return delivered;
    }

    // The deliveries announce themselves on the menu, one notice at a time; a player reads them before
    // choosing a level, and a notice left open would cover the counter.
    void ReadNotices() {
        for (int notice = 0; notice < kMostNotices; ++notice) {
            engine::GameObject* button = game_.world().Find(kNoticeButton);
            // No active button means that no notice is open, which is the normal way out.
            if (!button || !button->ActiveInHierarchy()) {
                return;
            }
            if (auto* press = button->GetComponent<engine::Button>()) {
                press->Press();
            }
            // The press needs a frame to take effect, and the next notice can then appear before
            // the button is looked up again.
            game_.Frames(1);
        }
    }

    void PlayLevelToItsEnd(CampaignLevel& played) {
        // Each level's mistakes are its own: a level played again after a change elsewhere errs the same way.
        const std::uint64_t mistakeSeed = settings_.seed ^ (static_cast<std::uint64_t>(played.level) << 32);
        // The length limit passed is 720 * 30 = 21,600. The mistake seed puts the level in the
        // upper 32 bits: campaign seed 7 and level 3 give 3 * 2^32 + 7, so it depends on these two
        // numbers and not on what was played before.
        PlayUntilCounted(game_, static_cast<std::int64_t>(kLongestLevelSeconds * 30), settings_.skill,
                         mistakeSeed);
        game_.Seconds(kResultSeconds);
        // The result is read while the level's scene is still loaded, before PlayOne returns to
        // the menu. If no such object exists, money and stars keep their defaults.
        if (const auto* level = game_.world().FindObjectOfType<GameStates>()) {
            played.money = level->money;
            played.stars = level->starCollected;
        }
    }

    std::shared_ptr<const GameAssets> assets_;
    CampaignSettings settings_;
    engine::Harness game_;
    engine::DateTime begun_;
    int earnedGems_ = 0;                // gems the levels gave and the policy has not spent yet
    std::vector<std::string> waiting_;  // timer keys waiting when the level before started
};

}  // namespace

std::string Campaign::ToJson() const {
    nlohmann::json levelsJson = nlohmann::json::array();
    for (const CampaignLevel& level : levels) {
        levelsJson.push_back({{"level", level.level},
                              {"bought", level.bought},
                              {"gemmed", level.gemmed},
                              {"pending", level.pending},
                              {"arrived", level.arrived},
                              {"stars", level.stars},
                              {"money", level.money},
                              {"threeStar", level.threeStar},
                              {"wallet", level.wallet},
                              {"token", level.token},
                              {"gemsWon", level.gemsWon},
                              {"maxBowl", level.maxBowl},
                              {"owned", level.owned},
                              {"elapsedHours", level.elapsedHours}});
    }
    // Dumped without indentation, so a campaign takes exactly one line, the form FromJson reads.
    return nlohmann::json{{"seed", seed}, {"levels", levelsJson}}.dump();
}

std::optional<Campaign> Campaign::FromJson(std::string_view line) {
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object and so ends at the check below.
    const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    if (!record.is_object()) {
        return std::nullopt;
    }
    // A missing key or a value of the wrong type throws from `at` or `get` and rejects the
    // campaign as a whole, so a caller does not get a partly filled one. A new field in ToJson
    // that is also read here makes older lines unreadable.
    try {
        Campaign campaign;
        campaign.seed = record.at("seed").get<std::uint64_t>();
        for (const nlohmann::json& entry : record.at("levels")) {
            CampaignLevel level;
            level.level = entry.at("level").get<int>();
            level.bought = entry.at("bought").get<std::vector<std::string>>();
            level.gemmed = entry.at("gemmed").get<std::vector<std::string>>();
            level.pending = entry.at("pending").get<std::vector<std::string>>();
            level.arrived = entry.at("arrived").get<std::vector<std::string>>();
            level.stars = entry.at("stars").get<int>();
            level.money = entry.at("money").get<int>();
            level.threeStar = entry.at("threeStar").get<int>();
            level.wallet = entry.at("wallet").get<int>();
            level.token = entry.at("token").get<int>();
            level.gemsWon = entry.at("gemsWon").get<int>();
            level.maxBowl = entry.at("maxBowl").get<int>();
            level.owned = entry.at("owned").get<int>();
            level.elapsedHours = entry.at("elapsedHours").get<double>();
            campaign.levels.push_back(std::move(level));
        }
        return campaign;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Campaign PlayCampaign(std::shared_ptr<const GameAssets> assets, const CampaignSettings& settings) {
    // Declared before the player and therefore destroyed after it, so the game has its data folder
    // for as long as it exists.
    const TemporaryFolder folder;
    CampaignPlayer player(std::move(assets), settings, folder.path);
    return player.Play();
}

}  // namespace sarvoli::bot
