/*
 * Writes campaigns out in two forms, JSON for tools and short lines of text for a reader.
 * CampaignJson builds one report per skill from the campaigns' own JSON and the figures computed
 * beforehand, which it copies without recalculating. CampaignSummary counts stars again from the
 * levels, with one StarCounts per campaign and one for the total. Both clamp stars to 0..3 before
 * using them as an index.
 */
#include "app/bot/campaign_report.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <nlohmann/json.hpp>

namespace sarvoli::bot {
namespace {

// A running tally: Add takes the levels in the order played, and Line prints the state reached so
// far.
struct StarCounts {
    std::array<int, 4> levels{};  // by stars 0..3
    int firstBelowThree = 0;      // 0: none
    int firstWithNone = 0;
    int played = 0;
    double hours = 0;  // to the end of the last level

    void Add(const CampaignLevel& level) {
        const int stars = std::clamp(level.stars, 0, 3);
        ++levels[static_cast<std::size_t>(stars)];
        ++played;
        // The 0 doubles as "not seen yet", so the first hit stays and later ones are ignored. A
        // level without stars sets both fields.
        if (stars < 3 && firstBelowThree == 0) {
            firstBelowThree = level.level;
        }
        if (stars == 0 && firstWithNone == 0) {
            firstWithNone = level.level;
        }
        // Elapsed time grows through a campaign, so the maximum is the time at the end of the last
        // level added.
        hours = std::max(hours, level.elapsedHours);
    }
    std::string Line(const std::string& name) const {
        // Turns the 0 that stands for no such level into "none".
        const auto level = [](int number) {
            return number == 0 ? std::string("none") : std::to_string(number);
        };
        // Multiplying by 100.0 first keeps the division from being done in integers: 45 of 60
        // levels give 75.
        const double threeShare = played == 0 ? 0 : 100.0 * levels[3] / played;
        return fmt::format(
            "{:<10} 3★ {} levels ({:.0f} %), 2★ {}, 1★ {}, 0★ {}; first below 3★: {}; first with 0★: {}; "
            "level {} finished after {:.1f} h\n",
            name, levels[3], threeShare, levels[2], levels[1], levels[0], level(firstBelowThree),
            level(firstWithNone), played, hours);
    }
};

// The list of key and value pairs becomes a JSON object. `threeStarShare` is calculated on the
// spot and is a fraction from 0 to 1, unlike the percentages of the printed text.
nlohmann::json FiguresJson(const CampaignFigures& figures) {
    return {{"played", figures.played},
            {"threeStarShare", figures.ThreeStarShare()},
            {"zeroStars", figures.byStars[0]},
            {"campaigns", figures.campaigns},
            {"levelOneThreeStars", figures.levelOneThreeStars},
            {"fewestLevelsWithAStar", figures.fewestLevelsWithAStar},
            {"largestMarginJump", figures.largestMarginJump},
            {"largestMarginJumpLevel", figures.largestMarginJumpLevel},
            {"firstSpanWithoutDelivery", figures.firstSpanWithoutDelivery},
            {"fewestGemsWon", figures.fewestGemsWon},
            {"medianLevelMoney", figures.medianLevelMoney},
            {"meanWheelPrize", figures.meanWheelPrize},
            {"livesShareOfWheel", figures.livesShareOfWheel}};
}

// One skill's campaigns with their figures; named skills also count the levels by their stars.
nlohmann::json SkillReport(const SkillCampaigns& skill) {
    // Made an array explicitly, so a skill without campaigns gives an empty list and not null.
    nlohmann::json document = nlohmann::json::array();
    std::array<int, 4> byStars{};
    for (const Campaign& campaign : skill.campaigns) {
        // Goes through the text of Campaign::ToJson, which keeps the fields of a level defined in
        // one place; a field added there shows up here as well.
        document.push_back(nlohmann::json::parse(campaign.ToJson()));
        for (const CampaignLevel& level : campaign.levels) {
            ++byStars[static_cast<std::size_t>(std::clamp(level.stars, 0, 3))];
        }
    }
    nlohmann::json report{{"campaigns", std::move(document)}, {"figures", FiguresJson(skill.figures)}};
    // Without a name both keys are left out, so a reader has to treat "skill" and "stars" as
    // optional.
    if (!skill.skill.empty()) {
        report["skill"] = skill.skill;
        report["stars"] = {{"0", byStars[0]}, {"1", byStars[1]}, {"2", byStars[2]}, {"3", byStars[3]}};
    }
    return report;
}

}  // namespace

std::string CampaignJson(const std::vector<SkillCampaigns>& skills) {
    // A single skill is written as a bare report. Any other number, including none, is wrapped in
    // an object with a "skills" list, so readers must expect both shapes. The 1 passed to dump
    // indents by one space and breaks the lines.
    if (skills.size() == 1) {
        return SkillReport(skills.front()).dump(1);
    }
    nlohmann::json reports = nlohmann::json::array();
    for (const SkillCampaigns& skill : skills) {
        reports.push_back(SkillReport(skill));
    }
    return nlohmann::json{{"skills", std::move(reports)}}.dump(1);
}

// Prints one line per campaign and, for several, a closing line over them all.
std::string CampaignSummary(const std::vector<Campaign>& campaigns, std::string_view skill) {
    std::string text = skill.empty() ? std::string() : fmt::format("played as {}\n", skill);
    StarCounts all;
    for (const Campaign& campaign : campaigns) {
        // A fresh tally per campaign, because the first levels below three stars and without stars
        // belong to one campaign.
        StarCounts one;
        for (const CampaignLevel& level : campaign.levels) {
            one.Add(level);
        }
        text += one.Line(fmt::format("seed {}", campaign.seed));
        // The totals are added up from the finished tallies, so the levels are walked once.
        for (std::size_t s = 0; s < 4; ++s) {
            all.levels[s] += one.levels[s];
        }
        all.played += one.played;
        all.hours = std::max(all.hours, one.hours);
        if (one.firstBelowThree != 0) {
            all.firstBelowThree = all.firstBelowThree == 0
                                      ? one.firstBelowThree
                                      : std::min(all.firstBelowThree, one.firstBelowThree);
        }
        if (one.firstWithNone != 0) {
            all.firstWithNone =
                all.firstWithNone == 0 ? one.firstWithNone : std::min(all.firstWithNone, one.firstWithNone);
        }
    }
    // With one campaign the closing line would repeat the line above it. Two campaigns with 40 and
    // 50 three-star levels out of 60 each print 90 of 120, 75 %.
    if (campaigns.size() > 1) {
        text += fmt::format("all {} campaigns: {} of {} levels with 3★ ({:.0f} %), {} with 0★\n",
                            campaigns.size(), all.levels[3], all.played,
                            all.played == 0 ? 0 : 100.0 * all.levels[3] / all.played, all.levels[0]);
    }
    return text;
}

}  // namespace sarvoli::bot
