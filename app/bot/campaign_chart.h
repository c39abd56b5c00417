#pragma once

#include <string>
#include <vector>

#include "app/bot/campaign_figures.h"
#include "app/bot/campaign_session.h"

namespace sarvoli::bot {

// The campaigns one skill played, one per seed, and their figures.
struct SkillCampaigns {
    std::string skill;  // empty when the run named none (the bot's own timing)
    std::vector<Campaign> campaigns;
    CampaignFigures figures;
};

// campaign.svg, one colour per skill: the wallet after each level (the median of the seeds, on a log scale
// so the first levels' few hundred K read as well as the last levels' thousands), the gems after each
// level and won so far, a mark for each level before which the shop sold something (first seed), the hours of
// play on the top axis, and each campaign's stars per level.
std::string CampaignSvg(const std::vector<SkillCampaigns>& skills);

}  // namespace sarvoli::bot
