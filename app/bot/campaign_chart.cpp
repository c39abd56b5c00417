/*
 * Draws a set of campaigns as one SVG picture, built up as text. The Chart constructor scans the
 * levels to find the ranges and, from them, the scales and the position of the panels; Draw then
 * appends the panels to one shared string. The horizontal position comes from a level's index in
 * its campaign, not from its number, so campaigns line up by order of play. Medians per index turn
 * several seeds into one line per skill. Later SVG elements paint over earlier ones, which is why
 * the axes are written before the data.
 */
#include "app/bot/campaign_chart.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace sarvoli::bot {
namespace {

constexpr std::array<const char*, 4> kSkillColours{"#3F7FBF", "#E26E3C", "#56A054", "#9B6FB5"};
// Indexed by a level's stars, 0 to 3, so the order matters: red for none, then ever darker greens.
constexpr std::array<const char*, 4> kStarFill{"#D0342C", "#CFE3C8", "#8CC084", "#3E7D3A"};

// The side margins leave 1200 - 90 - 40 = 1070 units for the levels; row labels sit in the left
// margin.
constexpr float kWidth = 1200, kLeft = 90, kRight = 40;
constexpr float kHoursAxis = 62, kWalletTop = 80, kWalletHeight = 300;
constexpr float kMarkRow = 12, kGemsHeight = 110, kStarRow = 10;
constexpr int kGemsTick = 10;
constexpr double kLowestWallet = 100;  // K: the log axis starts here; less is drawn on it

const char* ColourOf(std::size_t skill) {
    // The palette wraps round: a fifth skill, index 4, gets the first colour again.
    return kSkillColours[skill % kSkillColours.size()];
}

std::string NameOf(const SkillCampaigns& skill) {
    return skill.skill.empty() ? std::string("bot") : skill.skill;
}

// Per level index, the median over the campaigns of one value of the level.
template <typename Read>
std::vector<double> MedianByLevel(const std::vector<Campaign>& campaigns, std::size_t levels, Read read) {
    std::vector<double> medians;
    for (std::size_t k = 0; k < levels; ++k) {
        std::vector<double> values;
        for (const Campaign& campaign : campaigns) {
            // Campaigns may differ in length; one that ended earlier has no say at this index. If
            // none got this far the list stays empty and Median gives 0.
            if (k < campaign.levels.size()) {
                values.push_back(read(campaign.levels[k]));
            }
        }
        medians.push_back(Median(std::move(values)));
    }
    return medians;
}

// Per level index, the median over the campaigns of the gems won up to that level.
std::vector<double> MedianOfRunningSums(const std::vector<Campaign>& campaigns) {
    // Works on a copy because the sums are written over `gemsWon`: gains of 2, 0 and 3 become 2, 2
    // and 5. MedianByLevel can then read them like any other value of a level.
    std::vector<Campaign> sums = campaigns;
    for (Campaign& campaign : sums) {
        int won = 0;
        for (CampaignLevel& level : campaign.levels) {
            won += level.gemsWon;
            level.gemsWon = won;
        }
    }
    std::size_t levels = 0;
    for (const Campaign& campaign : sums) {
        levels = std::max(levels, campaign.levels.size());
    }
    return MedianByLevel(sums, levels, [](const CampaignLevel& level) { return level.gemsWon; });
}

// "1,500": thousands grouped, as the shop writes prices.
std::string Grouped(double value) {
    std::string digits = fmt::format("{:.0f}", value);
    // Commas go in from the right, so the positions still to come are not shifted by those already
    // inserted: 1234567 becomes 1234,567 at position 4, then 1,234,567 at position 1. Three digits
    // or fewer start at 0 or below and stay as they are.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
}

// Holds the scales and the text of one picture. It refers to the caller's skills without copying
// them, so it must not outlive them, and Draw moves the text out, so a Chart serves for one
// drawing.
class Chart {
  public:
    explicit Chart(const std::vector<SkillCampaigns>& skills) : skills_(skills) {
        for (const SkillCampaigns& skill : skills_) {
            for (const Campaign& campaign : skill.campaigns) {
                levels_ = std::max(levels_, campaign.levels.size());
                rows_ += 1;
                // Restarts for each campaign, as the dashed line shows gems won within one
                // campaign.
                int won = 0;
                for (const CampaignLevel& level : campaign.levels) {
                    topWallet_ = std::max(topWallet_, static_cast<double>(level.wallet));
                    won += level.gemsWon;
                    // Gems held and gems won share one axis, so its top must cover the larger of
                    // the two; gems already spent can leave the sum won above the number held.
                    topGems_ = std::max({topGems_, level.token, won});
                }
            }
        }
        // With nothing played there would be no columns, and the step below would divide by zero.
        levels_ = std::max<std::size_t>(levels_, 1);
        // Integer division rounds the top up to a whole tick: 23 gives 32 / 10 * 10 = 30, while 30
        // stays 30. The starting value of 1 makes the axis reach at least 10.
        topGems_ = (topGems_ + kGemsTick - 1) / kGemsTick * kGemsTick;
        // Whole decades above the lowest wallet: a top of 4500 gives log10(45), about 1.65, so 2
        // decades and an axis from 100 to 10,000. Taking at least 100 keeps the logarithm from
        // going negative, and at least one decade keeps WalletY from dividing by zero.
        decades_ =
            std::max(1, static_cast<int>(std::ceil(std::log10(std::max(topWallet_, 100.0) / kLowestWallet))));
        step_ = (kWidth - kLeft - kRight) / static_cast<float>(levels_);
        // The panels are stacked from the top, each starting where the one above ends plus a gap.
        // Two skills with six campaigns in all give marks at 394, gems at 448, stars at 598 and a
        // height of 698.
        marksTop_ = kWalletTop + kWalletHeight + 14;
        gemsTop_ = marksTop_ + kMarkRow * static_cast<float>(skills_.size()) + 30;
        starsTop_ = gemsTop_ + kGemsHeight + 40;
        height_ = starsTop_ + kStarRow * static_cast<float>(rows_) + 40;
    }

    // The order here is the painting order: frame and axes first, data on top, and the closing tag
    // last.
    std::string Draw() {
        Frame();
        LevelAxis();
        HoursAxis();
        WalletAxis();
        GemsAxis();
        for (std::size_t s = 0; s < skills_.size(); ++s) {
            Lines(s);
            Purchases(s);
        }
        Stars();
        Legend();
        svg_ += "</svg>\n";
        return std::move(svg_);
    }

  private:
    // The middle of a level's column. With 107 levels the step is 10, so index 0 lies at 95 and
    // its column runs from 90 to 100.
    float X(std::size_t k) const { return kLeft + step_ * (static_cast<float>(k) + 0.5f); }
    float WalletY(double wallet) const {
        // Raising small wallets to the lowest value puts them on the bottom line and keeps zero or
        // a debt out of the logarithm. On a two-decade axis 1000 is one decade up, half the
        // height, so y = 230; SVG's y grows downwards, hence the 1 minus.
        const double decades = std::log10(std::max(wallet, kLowestWallet) / kLowestWallet);
        return kWalletTop + kWalletHeight * (1 - static_cast<float>(decades / decades_));
    }
    float GemsY(double gems) const {
        return gemsTop_ + kGemsHeight * (1 - static_cast<float>(gems / std::max(topGems_, 1)));
    }
    // The number of the level played at index `k`, taken from the first campaign long enough to
    // have one. The fallback serves a chart without any levels, which still has one column.
    int LevelNumber(std::size_t k) const {
        for (const SkillCampaigns& skill : skills_) {
            for (const Campaign& campaign : skill.campaigns) {
                if (k < campaign.levels.size()) {
                    return campaign.levels[k].level;
                }
            }
        }
        return static_cast<int>(k) + 1;
    }

    // The format string is checked against its arguments at compile time, so it has to be a
    // constant.
    template <typename... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        fmt::format_to(std::back_inserter(svg_), format, std::forward<Args>(args)...);
    }

    void Frame() {
        Add("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
            "font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"{0}\" height=\"{1}\" "
            "fill=\"#FFFBF3\"/>\n",
            kWidth, height_);
        // The number of seeds is read from the first skill.
        Add("<text x=\"{}\" y=\"20\" font-size=\"15\" font-weight=\"bold\">A new player's campaign, one "
            "colour "
            "per skill (the median of {} seed(s))</text>\n",
            kLeft, skills_.empty() ? 0 : skills_.front().campaigns.size());
    }

    void LevelAxis() {
        // The level numbers go below the star rows, while the grid lines stop at the foot of the
        // gems panel.
        const float bottom = starsTop_ + kStarRow * static_cast<float>(rows_);
        for (std::size_t k = 0; k < levels_; ++k) {
            const int level = LevelNumber(k);
            // Labels the tenth levels and the first column, so a chart that starts at some other
            // level still shows where it begins.
            if (level % 10 != 0 && k != 0) {
                continue;
            }
            Add("<line x1=\"{0:.1f}\" y1=\"{1}\" x2=\"{0:.1f}\" y2=\"{2:.1f}\" stroke=\"#E4DCCB\"/>\n", X(k),
                kWalletTop, gemsTop_ + kGemsHeight);
            Add("<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"middle\">{}</text>\n", X(k), bottom + 16,
                level);
        }
        Add("<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"middle\">level</text>\n", kWidth / 2, bottom + 32);
    }

    // Hours of play at the end of every tenth level, from the first campaign.
    void HoursAxis() {
        Add("<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" stroke=\"#666\"/>\n", kLeft, kHoursAxis,
            kWidth - kRight, kHoursAxis);
        Add("<text x=\"4\" y=\"{}\">hours played</text>\n", kHoursAxis - 4);
        if (skills_.empty() || skills_.front().campaigns.empty()) {
            return;
        }
        const Campaign& first = skills_.front().campaigns.front();
        for (std::size_t k = 0; k < first.levels.size(); ++k) {
            // The test is on the level's number, not its index, so the ticks fall on the same
            // levels as the grid lines when the campaigns played the same levels.
            if (first.levels[k].level % 10 != 0) {
                continue;
            }
            Add("<line x1=\"{0:.1f}\" y1=\"{1}\" x2=\"{0:.1f}\" y2=\"{2}\" stroke=\"#666\"/>\n", X(k),
                kHoursAxis, kHoursAxis + 4);
            Add("<text x=\"{:.1f}\" y=\"{}\" text-anchor=\"middle\">{:.1f} h</text>\n", X(k), kHoursAxis - 4,
                first.levels[k].elapsedHours);
        }
    }

    // Decades labelled, with 2 and 5 between them as lighter lines.
    void WalletAxis() {
        Add("<text x=\"4\" y=\"{}\">wallet (K)</text>\n", kWalletTop - 4);
        for (int decade = 0; decade <= decades_; ++decade) {
            const double base = kLowestWallet * std::pow(10.0, decade);
            for (const double factor : {1.0, 2.0, 5.0}) {
                const double value = base * factor;
                // The last decade contributes just its first line, the top of the axis; 2 and 5
                // times that would lie above the panel. Two decades give 100, 200, 500, 1,000,
                // 2,000, 5,000 and 10,000.
                if (value > kLowestWallet * std::pow(10.0, decades_)) {
                    break;
                }
                const float y = WalletY(value);
                Add("<line x1=\"{0}\" y1=\"{1:.1f}\" x2=\"{2}\" y2=\"{1:.1f}\" stroke=\"{3}\"/>\n", kLeft, y,
                    kWidth - kRight, factor == 1 ? "#CFC6B4" : "#EEE7D8");
                Add("<text x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\" fill=\"{}\">{}</text>\n", kLeft - 6,
                    y + 4, factor == 1 ? "#333" : "#888", Grouped(value));
            }
        }
    }

    void GemsAxis() {
        Add("<text x=\"4\" y=\"{:.1f}\">gems: held, won (dashed)</text>\n", gemsTop_ - 4);
        // The spacing widens with the range to keep the labels few: a top of 30 gives steps of 10,
        // and a top of 90 gives 90 / 40 = 2, so steps of 20.
        for (int gems = 0; gems <= topGems_; gems += kGemsTick * std::max(1, topGems_ / (4 * kGemsTick))) {
            const float y = GemsY(gems);
            Add("<line x1=\"{0}\" y1=\"{1:.1f}\" x2=\"{2}\" y2=\"{1:.1f}\" stroke=\"#E4DCCB\"/>\n", kLeft, y,
                kWidth - kRight);
            Add("<text x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\">{}</text>\n", kLeft - 6, y + 4, gems);
        }
    }

    // Draws one value per level index. The scale is passed as a member function, so the wallet and
    // the gems share this code and differ in `y` alone.
    void Polyline(const std::vector<double>& values, float (Chart::*y)(double) const, const char* colour,
                  float width, const char* dashes = "none") {
        std::string points;
        for (std::size_t k = 0; k < values.size(); ++k) {
            fmt::format_to(std::back_inserter(points), "{:.1f},{:.1f} ", X(k), (this->*y)(values[k]));
        }
        Add("<polyline fill=\"none\" stroke=\"{}\" stroke-width=\"{}\" stroke-dasharray=\"{}\" "
            "points=\"{}\"/>\n",
            colour, width, dashes, points);
    }

    void Lines(std::size_t s) {
        const std::vector<Campaign>& campaigns = skills_[s].campaigns;
        Polyline(MedianByLevel(campaigns, levels_, [](const CampaignLevel& level) { return level.wallet; }),
                 &Chart::WalletY, ColourOf(s), 2);
        Polyline(MedianByLevel(campaigns, levels_, [](const CampaignLevel& level) { return level.token; }),
                 &Chart::GemsY, ColourOf(s), 1.5f);
        // Dashed, in the same colour and on the same scale as the gems held, so the gap between
        // the two lines can be read directly.
        Polyline(MedianOfRunningSums(campaigns), &Chart::GemsY, ColourOf(s), 1.5f, "5 3");
    }

    // A tick for each level the first campaign bought something before, taller for more purchases.
    void Purchases(std::size_t s) {
        const float row = marksTop_ + kMarkRow * static_cast<float>(s);
        Add("<text x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\" font-size=\"10\" fill=\"{}\">bought ▲</text>\n",
            kLeft - 6, row + kMarkRow - 2, ColourOf(s));
        if (skills_[s].campaigns.empty()) {
            return;
        }
        const Campaign& first = skills_[s].campaigns.front();
        for (std::size_t k = 0; k < first.levels.size(); ++k) {
            // Four purchases or more count as four, because the mark has to stay inside its
            // skill's row.
            const auto count = static_cast<float>(std::min<std::size_t>(first.levels[k].bought.size(), 4));
            if (count == 0) {
                continue;
            }
            // One purchase is 10 * 1 / 4 = 2.5 high and four are 10.
            const float tall = (kMarkRow - 2) * count / 4;
            // The top edge moves up with the height, so the marks of a row stand on one base line;
            // the shift by 1 centres the 2 wide mark on its level.
            Add("<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"{}\"/>\n",
                X(k) - 1, row + kMarkRow - 1 - tall, 2.0f, tall, ColourOf(s));
        }
    }

    void Stars() {
        Add("<text x=\"4\" y=\"{:.1f}\">stars (dark 3, mid 2, light 1, red 0)</text>\n", starsTop_ - 6);
        // Counts on across the skills, giving each campaign its own row in the order in which the
        // constructor counted `rows_`.
        std::size_t row = 0;
        for (std::size_t s = 0; s < skills_.size(); ++s) {
            for (const Campaign& campaign : skills_[s].campaigns) {
                const float y = starsTop_ + kStarRow * static_cast<float>(row++);
                for (std::size_t k = 0; k < campaign.levels.size(); ++k) {
                    // Cells start at the column's left edge, not at X(k), which is its middle. One
                    // unit is left free between neighbours, but a cell stays at least 1 wide when
                    // the columns get very narrow.
                    Add("<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{}\" fill=\"{}\"/>\n",
                        kLeft + step_ * static_cast<float>(k), y, std::max(step_ - 1, 1.0f), kStarRow - 2,
                        kStarFill[static_cast<std::size_t>(std::clamp(campaign.levels[k].stars, 0, 3))]);
                }
                Add("<text x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\" font-size=\"9\" fill=\"{}\">{} "
                    "{}</text>\n",
                    kLeft - 6, y + kStarRow - 2, ColourOf(s), NameOf(skills_[s]), campaign.seed);
            }
        }
    }

    void Legend() {
        // Each entry takes 90 units and the block ends at the right margin: three skills start at
        // 1200 - 40 - 270 = 890.
        float x = kWidth - kRight - 90 * static_cast<float>(skills_.size());
        for (std::size_t s = 0; s < skills_.size(); ++s) {
            Add("<rect x=\"{:.1f}\" y=\"30\" width=\"14\" height=\"4\" fill=\"{}\"/>"
                "<text x=\"{:.1f}\" y=\"36\">{}</text>\n",
                x, ColourOf(s), x + 18, NameOf(skills_[s]));
            x += 90;
        }
    }

    const std::vector<SkillCampaigns>& skills_;
    std::size_t levels_ = 0;
    std::size_t rows_ = 0;
    // The values up to `topGems_` are the maxima found in the scan; the ones after it are derived
    // from them and stay fixed while drawing.
    double topWallet_ = 0;
    int topGems_ = 1;
    int decades_ = 1;
    float step_ = 1;
    float marksTop_ = 0;
    float gemsTop_ = 0;
    float starsTop_ = 0;
    float height_ = 0;
    std::string svg_;
};

}  // namespace

std::string CampaignSvg(const std::vector<SkillCampaigns>& skills) {
    // The temporary Chart lives until the end of this statement, well within the lifetime of
    // `skills`.
    return Chart(skills).Draw();
}

}  // namespace sarvoli::bot
