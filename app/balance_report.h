#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/bot/bot_session.h"

namespace sarvoli::app {

// The bot's results on one level for one profile.
struct ProfileResults {
    std::string profile;
    std::vector<bot::LevelRun> runs;

    int MinMoney() const;
    int MedianMoney() const;
    int MaxMoney() const;
    int BestStars() const;
};

struct LevelBalance {
    int level = 0;
    std::array<float, 3> thresholds{};  // money for 1, 2 and 3 stars
    std::vector<ProfileResults> profiles;
};

// balance.json: every run of every level and profile, with the thresholds. With `skill` named (the bot
// played as that skill), the file names it and counts each profile's runs by their stars.
std::string BalanceJson(const std::vector<LevelBalance>& levels, std::string_view skill = {});
// balance.svg: per level the three thresholds and the bot's money, min–median–max, one colour a profile.
// The title names the skill the bot played as, when one was named.
std::string BalanceSvg(const std::vector<LevelBalance>& levels, std::string_view skill = {});
// A one-screen summary: per profile, the levels reaching 1, 2 and 3 stars, and the tightest levels; the
// skill, when named, heads it.
std::string BalanceSummary(const std::vector<LevelBalance>& levels, std::string_view skill = {});

}  // namespace sarvoli::app
