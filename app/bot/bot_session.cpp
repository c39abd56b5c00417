/*
 * Plays one level with the bot in a headless game and records the outcome as a LevelRun, which can
 * be written as a line of JSON and read back. A Profile decides what the player owns at the start:
 * nothing extra, everything, or the contents of a save file. PlayLevel puts that in place before
 * the game starts or through a hook after loading, lets the bot play, waits for the result and
 * then reads the level's objects. A hash of the final state lets two runs be compared by one
 * number.
 */
#include "app/bot/bot_session.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "app/bot/level_bot.h"
#include "app/bot/temporary_folder.h"
#include "engine/core/life_token.h"
#include "engine/headless/harness.h"
#include "game/core/constants.h"
#include "game/core/progress_manager.h"
#include "game/level/game_states.h"
#include "game/level/tap_manager.h"
#include "game/scenes/build_list.h"

namespace sarvoli::bot {
namespace {

// A level lasts at most 4 minutes; the result is recorded a few seconds after its end.
constexpr double kLongestLevelSeconds = 12 * 60;
constexpr double kResultSeconds = 15;

// FNV-1a: small, stable across machines and runs.
class StateHash {
  public:
    void Add(std::string_view text) {
        for (const char c : text) {
            value_ = (value_ ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        }
        // Closes each entry with a byte that does not occur in UTF-8 text, so "ab" then "c" hashes
        // differently from "a" then "bc".
        value_ = (value_ ^ 0xFFU) * 1099511628211ULL;
    }
    void Add(std::int64_t number) { Add(std::to_string(number)); }
    std::uint64_t Value() const { return value_; }

  private:
    std::uint64_t value_ = 1469598103934665603ULL;
};

// The order of the additions is part of the result: moving, adding or dropping one changes the
// hash of an unchanged game, and hashes kept from earlier runs no longer match.
std::uint64_t HashOf(const GameStates& level, const TapManager* counter, std::int64_t frames) {
    StateHash hash;
    hash.Add(level.money);
    hash.Add(level.customerServed);
    hash.Add(level.customerLose);
    hash.Add(level.starCollected);
    hash.Add(level.comboCount);
    hash.Add(frames);
    if (counter) {
        for (const auto& [item, stock] : counter->toppingsAmount) {
            hash.Add(item);
            hash.Add(stock);
        }
    }
    return hash.Value();
}

}  // namespace

std::optional<Profile> Profile::Parse(std::string_view text, std::string* error) {
    // The two keywords are tested before the disk, so a save file named "new" must be given with a
    // folder, as in "./new".
    if (text == "new") {
        return Profile{};
    }
    if (text == "owned-all") {
        return Profile{Kind::OwnedAll, {}};
    }
    std::error_code failure;
    if (!text.empty() && std::filesystem::is_regular_file(std::filesystem::path(text), failure)) {
        return Profile{Kind::SaveFile, std::filesystem::path(text)};
    }
    if (error) {
        *error = fmt::format("--profile needs new, owned-all or a save file, got '{}'", text);
    }
    return std::nullopt;
}

std::string Profile::Name() const {
    switch (kind) {
        case Kind::NewPlayer:
            return "new";
        case Kind::OwnedAll:
            return "owned-all";
        case Kind::SaveFile:
            return saveFile.string();
    }
    return "";
}

std::string LevelRun::ToJson() const {
    nlohmann::json record{{"level", level},   {"seed", seed},     {"money", money},
                          {"stars", stars},   {"served", served}, {"lost", lost},
                          {"combos", combos}, {"frames", frames}, {"hash", fmt::format("{:016x}", hash)}};
    // The skill's presence decides the record's shape: FromJson demands the three counts whenever
    // it finds a skill, so the four fields must be written together.
    if (!skill.empty()) {
        record.update({{"skill", skill},
                       {"gestures", gestures},
                       {"wrongBowls", wrongBowls},
                       {"thrownBowls", thrownBowls}});
    }
    return record.dump();
}

std::optional<LevelRun> LevelRun::FromJson(std::string_view line) {
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // ends at the check below.
    const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    if (!record.is_object()) {
        return std::nullopt;
    }
    try {
        LevelRun run;
        run.level = record.at("level").get<int>();
        run.seed = record.at("seed").get<std::uint64_t>();
        run.money = record.at("money").get<int>();
        run.stars = record.at("stars").get<int>();
        run.served = record.at("served").get<int>();
        run.lost = record.at("lost").get<int>();
        run.combos = record.at("combos").get<int>();
        run.frames = record.at("frames").get<std::int64_t>();
        // The hash travels as 16 hexadecimal digits, hence base 16. Text that is no number or does
        // not fit throws, and like a missing field or a wrong type it ends in the catch as
        // nullopt.
        run.hash = std::stoull(record.at("hash").get<std::string>(), nullptr, 16);
        if (record.contains("skill")) {
            run.skill = record.at("skill").get<std::string>();
            run.gestures = record.at("gestures").get<int>();
            run.wrongBowls = record.at("wrongBowls").get<int>();
            run.thrownBowls = record.at("thrownBowls").get<int>();
        }
        return run;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void OwnEverything(ProgressManager& progress) {
    // The last index of the upgrade steps: five steps give 4. It is stored for the refill time
    // too, so both upgrade lists must be equally long, and neither may be empty because back() is
    // used.
    const int lastStep = static_cast<int>(progress.amountUpgrade.size()) - 1;
    for (Toppings& item : progress.toppings) {
        item.owned = true;
        item.amount = progress.amountUpgrade.back();
        item.refillTime = progress.refillTimeUpgrade.back();
        progress.currentAmountLevel[std::string(item.Name())] = lastStep;
        progress.currentRefillTimeLevel[std::string(item.Name())] = lastStep;
    }
    // The first bowl has no unlock price, so three prices make four bowls.
    progress.maxBowl = 1 + static_cast<int>(progress.bowlData.UnlockPrice().size());
}

LevelRun PlayLevel(std::shared_ptr<const GameAssets> assets, int level, std::uint64_t seed,
                   const Profile& profile, const Skill& skill) {
    SceneOptions options;
    options.introSeconds = 0.1;
    options.firstScene = std::string(Constants::GamePlay);
    options.firstLevel = level;
    if (profile.kind == Profile::Kind::OwnedAll) {
        // Ownership is changed in the loaded progress, so this has to run as a hook once the game
        // has loaded.
        options.afterLoad = OwnEverything;
    }
    // Declared before the harness and so destroyed after it: the game's data folder outlives the
    // game. A fresh folder for each call also keeps one run's progress out of the next.
    const TemporaryFolder folder;
    if (profile.kind == Profile::Kind::SaveFile) {
        std::error_code ignored;
        // The save must be in place before the harness is built on this folder.
        std::filesystem::copy_file(profile.saveFile, folder.path / "savedata.dat", ignored);
    }
    engine::HarnessConfig config;
    config.buildList = MakeGameBuildList(std::move(assets), options);
    config.seed = seed;
    config.dataFolder = folder.path;
    engine::Harness game(std::move(config));

    engine::World& world = game.world();
    // The limit is 720 × 30 = 21600. The seed given to the game also goes to the bot.
    const BotTally tally =
        PlayUntilCounted(game, static_cast<std::int64_t>(kLongestLevelSeconds * 30), skill, seed);
    // Stars are recorded only some seconds after the level ends, so reading them without this wait
    // would be too early. The frame count below includes the wait.
    game.Seconds(kResultSeconds);

    LevelRun run;
    run.level = level;
    run.seed = seed;
    run.combos = tally.combos;
    run.gestures = tally.gestures;
    run.wrongBowls = tally.wrongBowls;
    run.thrownBowls = tally.thrownBowls;
    // Without a GameStates in the world, the money, stars, customer counts, frames and hash keep
    // their defaults.
    if (const auto* states = world.FindObjectOfType<GameStates>()) {
        run.money = states->money;
        run.stars = states->starCollected;
        run.served = states->customerServed;
        run.lost = states->customerLose;
        run.frames = game.Frame();
        run.hash = HashOf(*states, world.FindObjectOfType<TapManager>(), run.frames);
    }
    return run;
}

}  // namespace sarvoli::bot
