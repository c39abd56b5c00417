#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/bot/skill.h"
#include "game/assets/game_assets.h"

namespace sarvoli {
class ProgressManager;
}

namespace sarvoli::bot {

// Whose progress the bot plays with.
struct Profile {
    enum class Kind { NewPlayer, OwnedAll, SaveFile };
    Kind kind = Kind::NewPlayer;
    std::filesystem::path saveFile;  // with SaveFile: a save record to start from

    // "new", "owned-all" or the path of a save file; nullopt with the reason for anything else.
    static std::optional<Profile> Parse(std::string_view text, std::string* error);
    std::string Name() const;
};

// What one played level came to.
struct LevelRun {
    int level = 0;
    std::uint64_t seed = 0;
    int money = 0;
    int stars = 0;
    int served = 0;
    int lost = 0;
    int combos = 0;
    std::int64_t frames = 0;
    std::uint64_t hash = 0;  // of the level's final state: the same seed gives the same hash
    // Named only when the skill was chosen; the bot's own lines stay as they always were.
    std::string skill;
    int gestures = 0;     // taps and drags
    int wrongBowls = 0;   // bowls given a wrong topping
    int thrownBowls = 0;  // of those, the ones thrown away

    // With a skill named, its name and the gestures and mistakes too.
    std::string ToJson() const;
    // The run a ToJson line describes; nullopt for anything else.
    static std::optional<LevelRun> FromJson(std::string_view line);
};

// Plays level `level` once with the bot, playing as `skill`, in a fresh headless game on the virtual
// clock, from start-up to the recorded result. Nothing outside the temporary data folder is touched.
LevelRun PlayLevel(std::shared_ptr<const GameAssets> assets, int level, std::uint64_t seed,
                   const Profile& profile, const Skill& skill = kMachine);

// Gives a player every item at the top of both upgrade ladders and the fullest counter the bowl set allows.
void OwnEverything(ProgressManager& progress);

}  // namespace sarvoli::bot
