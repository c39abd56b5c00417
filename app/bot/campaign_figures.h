#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/bot/campaign_session.h"
#include "game/assets/wheel_assets.h"

namespace sarvoli::bot {

// What a designer reads off a set of campaigns (one per seed) to judge the game's balance: how the stars
// fall, how smoothly the levels get harder, whether the shop keeps giving the money a use, what play gives
// in gems and what a spin of the bonus wheel is worth against a level's earnings.
struct CampaignFigures {
    int played = 0;                // level results of all campaigns
    std::array<int, 4> byStars{};  // level results by their stars, 0..3
    int campaigns = 0;
    int levelOneThreeStars = 0;     // campaigns with three stars on their first level
    int fewestLevelsWithAStar = 0;  // the campaign with the fewest levels of at least one star
    // The largest change, from one level to the next, of the median margin over the three-star threshold,
    // as a share of the level's threshold, and the level it came at.
    double largestMarginJump = 0;
    int largestMarginJumpLevel = 0;
    // The first level that ends ten levels in a row (up to `kDeliveriesUpTo`) in which nothing the shop
    // sold was delivered, in any campaign; 0 when every such span had a delivery.
    int firstSpanWithoutDelivery = 0;
    int fewestGemsWon = 0;         // the campaign whose levels gave the fewest gems
    double medianLevelMoney = 0;   // over every level result
    double meanWheelPrize = 0;     // money, thousands: a gem counts as `kGemWorth`, a life as nothing
    double livesShareOfWheel = 0;  // of the wheel's turn

    double ThreeStarShare() const { return played == 0 ? 0 : static_cast<double>(byStars[3]) / played; }
};

// A gem's worth in money when a wheel prize is weighed, thousands.
inline constexpr int kGemWorth = 50;
// Deliveries are looked for in every ten levels up to this one; the last levels have little left to sell.
inline constexpr int kDeliveriesUpTo = 85;

// The middle value, or the mean of the two middle ones; 0 for none.
double Median(std::vector<double> values);

// The figures of `campaigns`, played with the wheel of `wheel` (its measured odds weigh its prizes).
CampaignFigures FiguresOf(const std::vector<Campaign>& campaigns, const WheelAssets& wheel);

// The figures as lines of the printed summary.
std::string FiguresSummary(const CampaignFigures& figures);

}  // namespace sarvoli::bot
