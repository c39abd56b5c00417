#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/bot/shop_policy.h"
#include "app/bot/skill.h"
#include "game/assets/game_assets.h"

namespace sarvoli::bot {

// One level of a campaign: what was bought on the menu before it, what was still on its way when it
// started, and what it came to.
struct CampaignLevel {
    int level = 0;
    std::vector<std::string> bought;   // timer keys, in the order bought
    std::vector<std::string> gemmed;   // waits finished with gems before the level
    std::vector<std::string> pending;  // timer keys waiting when the level started
    std::vector<std::string> arrived;  // timer keys delivered since the level before started
    int stars = 0;
    int money = 0;      // earned in the level
    int threeStar = 0;  // the level's threshold of three stars
    int wallet = 0;     // money after the level
    int token = 0;      // gems after the level
    int gemsWon = 0;    // gems the level gave
    int maxBowl = 1;
    int owned = 0;            // items the level could sell
    double elapsedHours = 0;  // local time since the campaign began, at the level's end
};

struct Campaign {
    std::uint64_t seed = 0;
    std::vector<CampaignLevel> levels;

    std::string ToJson() const;
    // The campaign a ToJson line describes; nullopt for anything else.
    static std::optional<Campaign> FromJson(std::string_view line);
};

// Watches a campaign level by level (a benchmark timing each one).
class CampaignObserver {
  public:
    virtual ~CampaignObserver() = default;
    // Before the shop on the menu that leads to the level.
    virtual void LevelStarts(int /*level*/) {}
    // Back on the menu; `frames` the game ran for the level, the shop before it included.
    virtual void LevelEnded(const CampaignLevel& /*played*/, std::int64_t /*frames*/) {}
};

struct CampaignSettings {
    int firstLevel = 1;
    int lastLevel = 100;
    // Played once more each after the last level, in this order: a player going back to them.
    std::vector<int> replays;
    CampaignObserver* observer = nullptr;
    std::uint64_t seed = 1;
    double minutesBetween = 5;  // away from the game between two levels, besides the level itself
    ShopPolicy policy;
    Skill skill = kMachine;  // how the levels are played
};

// Plays the levels in order as a new player would, in one headless game on the virtual clock: the level
// bot plays each level as `settings.skill`; back on the menu the shop policy spends the money, and the clock
// moves on by the minutes between levels (the level itself has already taken its length), so the shop's
// real-time waits run as they would for a person. Nothing outside a temporary data folder is touched.
Campaign PlayCampaign(std::shared_ptr<const GameAssets> assets, const CampaignSettings& settings);

}  // namespace sarvoli::bot
