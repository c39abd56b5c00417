#pragma once

#include <string>
#include <vector>

#include "app/bot/campaign_session.h"

namespace sarvoli::bot {

// campaign.json: every campaign (one per seed) with every level: stars, money, wallet, what was bought
// before it and what was still on its way.
std::string CampaignJson(const std::vector<Campaign>& campaigns);
// campaign.svg: per level the stars (bars, one row per campaign) and the wallet (a line per campaign).
std::string CampaignSvg(const std::vector<Campaign>& campaigns);
// Per campaign and over all: the levels with 3, 2, 1 and 0 stars, the first level below 3 stars, the first
// with 0 stars, and the time it took to finish the last level.
std::string CampaignSummary(const std::vector<Campaign>& campaigns);

}  // namespace sarvoli::bot
