#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/bot/campaign_chart.h"
#include "app/bot/campaign_figures.h"
#include "app/bot/campaign_session.h"

namespace sarvoli::bot {

// campaign.json: every campaign (one per seed) with every level: stars, money, wallet, what was bought
// before it and what was still on its way, and the figures of them all. A named skill is named in the file,
// which also counts the levels of all its campaigns by their stars. Several skills make a list of such
// reports under "skills".
std::string CampaignJson(const std::vector<SkillCampaigns>& skills);
// Per campaign and over all: the levels with 3, 2, 1 and 0 stars, the first level below 3 stars, the first
// with 0 stars, and the time it took to finish the last level; the skill, when named, heads it.
std::string CampaignSummary(const std::vector<Campaign>& campaigns, std::string_view skill = {});

}  // namespace sarvoli::bot
