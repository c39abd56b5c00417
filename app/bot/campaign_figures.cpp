/*
 * Boils played campaigns and a bonus wheel down to a handful of balance figures. FiguresOf walks
 * the campaigns once for star counts, gems, money and delivery gaps, then lets AddMarginJumps
 * compare neighbouring levels and AddWheel weigh the prizes; these two write into the same
 * CampaignFigures. Median is shared with the chart. FiguresSummary turns the finished figures into
 * text and computes nothing but percentages.
 */
#include "app/bot/campaign_figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace sarvoli::bot {
namespace {

// The prize in thousands of money, so that prizes of different kinds can be averaged: 3 gems count
// as 3 * 50 = 150.
double PrizeWorth(const WheelSegment& segment) {
    switch (segment.bonusItem) {
        case WheelItem::BonusItem::Money:
            return segment.bonusAmount;
        case WheelItem::BonusItem::Token:
            return static_cast<double>(segment.bonusAmount) * kGemWorth;
        case WheelItem::BonusItem::Lives:
            return 0;
    }
    return 0;
}

// Each segment weighed by how often the measured spins stopped on it, or by its angle when the odds were
// measured on another wheel.
void AddWheel(const WheelAssets& wheel, CampaignFigures& figures) {
    // The counts are matched to the segments by position, so they are used only when there is one
    // count per segment and at least one spin.
    const bool measured = wheel.odds.spins > 0 && wheel.odds.wins.size() == wheel.segments.size();
    double turn = 0;
    for (const WheelSegment& segment : wheel.segments) {
        turn += segment.sweep;
    }
    for (std::size_t i = 0; i < wheel.segments.size(); ++i) {
        const WheelSegment& segment = wheel.segments[i];
        // A segment hit 25 times in 1000 spins has a share of 0.025, so a prize worth 200 adds 5
        // to the mean. Without usable counts the share is the segment's part of the summed angles,
        // or 0 for a wheel without any angle.
        const double share = measured ? static_cast<double>(wheel.odds.wins[i]) / wheel.odds.spins
                                      : (turn > 0 ? segment.sweep / turn : 0);
        figures.meanWheelPrize += share * PrizeWorth(segment);
        // Lives are measured by angle even when spins were counted, because this figure describes
        // the wheel's face and not the results.
        if (segment.bonusItem == WheelItem::BonusItem::Lives && turn > 0) {
            figures.livesShareOfWheel += segment.sweep / turn;
        }
    }
}

// Per level number: the median over the campaigns of the margin over the three-star threshold, and that
// threshold.
void AddMarginJumps(const std::vector<Campaign>& campaigns, CampaignFigures& figures) {
    // Ordered by level number, which makes the loop below meet the levels in ascending order
    // whatever order they were played in. A level played again adds another margin under the same
    // number.
    std::map<int, std::vector<double>> margins;
    std::map<int, int> thresholds;
    for (const Campaign& campaign : campaigns) {
        for (const CampaignLevel& level : campaign.levels) {
            margins[level.level].push_back(level.money - level.threeStar);
            thresholds[level.level] = level.threeStar;
        }
    }
    bool first = true;
    double before = 0;
    for (const auto& [level, values] : margins) {
        const double margin = Median(values);
        // The first level has no predecessor, and without a threshold there is nothing to take a
        // share of. Median margins of 100 and then 40 with a threshold of 600 give a jump of 60 /
        // 600 = 0.1.
        if (!first && thresholds[level] > 0) {
            const double jump = std::abs(margin - before) / thresholds[level];
            // Strictly greater, so the lowest level wins a tie.
            if (jump > figures.largestMarginJump) {
                figures.largestMarginJump = jump;
                figures.largestMarginJumpLevel = level;
            }
        }
        // Updated even when the jump was skipped, so the next level is still compared with its
        // direct predecessor in the map.
        before = margin;
        first = false;
    }
}

// The first level closing ten levels in a row without a delivery, in one campaign; 0 for none.
int FirstSpanWithoutDelivery(const Campaign& campaign) {
    // Starting from 0 makes levels 1 to 10 the first possible span.
    int lastDelivery = 0;
    for (const CampaignLevel& level : campaign.levels) {
        if (level.level > kDeliveriesUpTo) {
            break;
        }
        if (!level.arrived.empty()) {
            lastDelivery = level.level;
        }
        // With a delivery before level 4 and none after, levels 5 to 14 form the span and 14 - 4 =
        // 10 returns 14.
        if (level.level - lastDelivery >= 10) {
            return level.level;
        }
    }
    return 0;
}

}  // namespace

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    // Sorts its own copy, so callers keep their order. The values 8 and 3 give 5.5.
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

CampaignFigures FiguresOf(const std::vector<Campaign>& campaigns, const WheelAssets& wheel) {
    CampaignFigures figures;
    figures.campaigns = static_cast<int>(campaigns.size());
    std::vector<double> money;
    bool first = true;
    for (const Campaign& campaign : campaigns) {
        int withAStar = 0;
        int gems = 0;
        for (const CampaignLevel& level : campaign.levels) {
            ++figures.byStars[static_cast<std::size_t>(std::clamp(level.stars, 0, 3))];
            ++figures.played;
            withAStar += level.stars > 0 ? 1 : 0;
            gems += level.gemsWon;
            money.push_back(level.money);
        }
        if (!campaign.levels.empty() && campaign.levels.front().stars == 3) {
            ++figures.levelOneThreeStars;
        }
        // The first campaign sets the minimum; comparing with the initial 0 would keep it at 0 for
        // good.
        figures.fewestLevelsWithAStar =
            first ? withAStar : std::min(figures.fewestLevelsWithAStar, withAStar);
        figures.fewestGemsWon = first ? gems : std::min(figures.fewestGemsWon, gems);
        const int gap = FirstSpanWithoutDelivery(campaign);
        // Here 0 means that no span was found, so it must not enter the minimum: gaps of 0, 24 and
        // 17 give 17.
        if (gap != 0) {
            figures.firstSpanWithoutDelivery =
                figures.firstSpanWithoutDelivery == 0 ? gap : std::min(figures.firstSpanWithoutDelivery, gap);
        }
        first = false;
    }
    // Taken over the level results of all campaigns together, not as a median of medians.
    figures.medianLevelMoney = Median(std::move(money));
    AddMarginJumps(campaigns, figures);
    AddWheel(wheel, figures);
    return figures;
}

std::string FiguresSummary(const CampaignFigures& figures) {
    // The mean prize as a percentage of the median level's money: 30 against 600 gives 5. Without
    // any earnings it is 0 and not a division by zero.
    const double wheelShare =
        figures.medianLevelMoney > 0 ? 100 * figures.meanWheelPrize / figures.medianLevelMoney : 0;
    const std::string gap =
        figures.firstSpanWithoutDelivery == 0
            ? fmt::format("a delivery in every ten levels up to {}", kDeliveriesUpTo)
            : fmt::format("ten levels without a delivery up to level {}", figures.firstSpanWithoutDelivery);
    return fmt::format(
        "first level with 3★ in {} of {} campaigns; at least 1★ on {} levels or more; largest margin jump "
        "{:.1f} % of the threshold (level {})\n{}; at least {} gems won; a wheel prize is worth {:.1f} K on "
        "average, {:.1f} % of the median level's {:.0f} K; lives {:.1f} % of the wheel\n",
        figures.levelOneThreeStars, figures.campaigns, figures.fewestLevelsWithAStar,
        100 * figures.largestMarginJump, figures.largestMarginJumpLevel, gap, figures.fewestGemsWon,
        figures.meanWheelPrize, wheelShare, figures.medianLevelMoney, 100 * figures.livesShareOfWheel);
}

}  // namespace sarvoli::bot
