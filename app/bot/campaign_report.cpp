#include "app/bot/campaign_report.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <nlohmann/json.hpp>

namespace sarvoli::bot {
namespace {

constexpr std::array<const char*, 6> kCampaignColours{"#E26E3C", "#3F7FBF", "#56A054",
                                                      "#9B6FB5", "#C9A227", "#7A8C5A"};

const char* ColourOf(std::size_t campaign) {
    return kCampaignColours[campaign % kCampaignColours.size()];
}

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
        if (stars < 3 && firstBelowThree == 0) {
            firstBelowThree = level.level;
        }
        if (stars == 0 && firstWithNone == 0) {
            firstWithNone = level.level;
        }
        hours = std::max(hours, level.elapsedHours);
    }
    std::string Line(const std::string& name) const {
        const auto level = [](int number) {
            return number == 0 ? std::string("none") : std::to_string(number);
        };
        const double threeShare = played == 0 ? 0 : 100.0 * levels[3] / played;
        return fmt::format(
            "{:<10} 3★ {} levels ({:.0f} %), 2★ {}, 1★ {}, 0★ {}; first below 3★: {}; first with 0★: {}; "
            "level {} finished after {:.1f} h\n",
            name, levels[3], threeShare, levels[2], levels[1], levels[0], level(firstBelowThree),
            level(firstWithNone), played, hours);
    }
};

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

}  // namespace

std::string CampaignJson(const std::vector<Campaign>& campaigns, const CampaignFigures& figures,
                         std::string_view skill) {
    nlohmann::json document = nlohmann::json::array();
    std::array<int, 4> byStars{};
    for (const Campaign& campaign : campaigns) {
        document.push_back(nlohmann::json::parse(campaign.ToJson()));
        for (const CampaignLevel& level : campaign.levels) {
            ++byStars[static_cast<std::size_t>(std::clamp(level.stars, 0, 3))];
        }
    }
    nlohmann::json report{{"campaigns", std::move(document)}, {"figures", FiguresJson(figures)}};
    if (!skill.empty()) {
        report["skill"] = skill;
        report["stars"] = {{"0", byStars[0]}, {"1", byStars[1]}, {"2", byStars[2]}, {"3", byStars[3]}};
    }
    return report.dump(1);
}

std::string CampaignSvg(const std::vector<Campaign>& campaigns) {
    constexpr float kWidth = 1200, kLeft = 60, kRight = 60, kTop = 30, kWalletHeight = 300, kStarRow = 14;
    std::size_t levelCount = 1;
    int topWallet = 1;
    for (const Campaign& campaign : campaigns) {
        levelCount = std::max(levelCount, campaign.levels.size());
        for (const CampaignLevel& level : campaign.levels) {
            topWallet = std::max(topWallet, level.wallet);
        }
    }
    const float plotWidth = kWidth - kLeft - kRight;
    const float step = plotWidth / static_cast<float>(levelCount);
    const float starsTop = kTop + kWalletHeight + 40;
    const float height =
        starsTop + kStarRow * static_cast<float>(std::max<std::size_t>(campaigns.size(), 1)) + 50;
    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
        "font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"{0}\" height=\"{1}\" "
        "fill=\"#FFFBF3\"/>\n"
        "<text x=\"{2}\" y=\"18\">Wallet after each level (K), one line per seed; stars per level below "
        "(dark 3, mid 2, light 1, red 0)</text>\n",
        kWidth, height, kLeft);
    const auto walletY = [&](int wallet) {
        return kTop + kWalletHeight * (1 - static_cast<float>(wallet) / static_cast<float>(topWallet));
    };
    fmt::format_to(std::back_inserter(svg),
                   "<line x1=\"{0}\" y1=\"{1}\" x2=\"{0}\" y2=\"{2}\" stroke=\"#666\"/>\n"
                   "<text x=\"4\" y=\"{1}\">{3}</text><text x=\"4\" y=\"{2}\">0</text>\n",
                   kLeft, kTop + 4, kTop + kWalletHeight, topWallet);
    for (std::size_t c = 0; c < campaigns.size(); ++c) {
        std::string points;
        for (std::size_t k = 0; k < campaigns[c].levels.size(); ++k) {
            fmt::format_to(std::back_inserter(points), "{:.1f},{:.1f} ",
                           kLeft + step * (static_cast<float>(k) + 0.5f),
                           walletY(campaigns[c].levels[k].wallet));
        }
        fmt::format_to(std::back_inserter(svg),
                       "<polyline fill=\"none\" stroke=\"{}\" stroke-width=\"1.5\" points=\"{}\"/>\n",
                       ColourOf(c), points);
        for (std::size_t k = 0; k < campaigns[c].levels.size(); ++k) {
            const int stars = campaigns[c].levels[k].stars;
            static constexpr std::array<const char*, 4> kStarFill{"#D0342C", "#CFE3C8", "#8CC084", "#3E7D3A"};
            fmt::format_to(std::back_inserter(svg),
                           "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{}\" fill=\"{}\"/>\n",
                           kLeft + step * static_cast<float>(k), starsTop + kStarRow * static_cast<float>(c),
                           std::max(step - 1, 1.0f), kStarRow - 2,
                           kStarFill[static_cast<std::size_t>(std::clamp(stars, 0, 3))]);
        }
        fmt::format_to(std::back_inserter(svg), "<text x=\"4\" y=\"{:.1f}\" fill=\"{}\">seed {}</text>\n",
                       starsTop + kStarRow * static_cast<float>(c) + 10, ColourOf(c), campaigns[c].seed);
    }
    const float axisY = starsTop + kStarRow * static_cast<float>(campaigns.size()) + 16;
    for (std::size_t k = 0; k < levelCount; k += 10) {
        const int number = campaigns.empty() || campaigns[0].levels.size() <= k
                               ? static_cast<int>(k) + 1
                               : campaigns[0].levels[k].level;
        fmt::format_to(std::back_inserter(svg), "<text x=\"{:.1f}\" y=\"{:.1f}\">{}</text>\n",
                       kLeft + step * static_cast<float>(k), axisY, number);
    }
    svg += "</svg>\n";
    return svg;
}

std::string CampaignSummary(const std::vector<Campaign>& campaigns, std::string_view skill) {
    std::string text = skill.empty() ? std::string() : fmt::format("played as {}\n", skill);
    StarCounts all;
    for (const Campaign& campaign : campaigns) {
        StarCounts one;
        for (const CampaignLevel& level : campaign.levels) {
            one.Add(level);
        }
        text += one.Line(fmt::format("seed {}", campaign.seed));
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
    if (campaigns.size() > 1) {
        text += fmt::format("all {} campaigns: {} of {} levels with 3★ ({:.0f} %), {} with 0★\n",
                            campaigns.size(), all.levels[3], all.played,
                            all.played == 0 ? 0 : 100.0 * all.levels[3] / all.played, all.levels[0]);
    }
    return text;
}

}  // namespace sarvoli::bot
