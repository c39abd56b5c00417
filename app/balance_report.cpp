/*
 * Turns the bot's runs into three reports: a JSON document, an SVG chart and a short text. They
 * share the money and star figures of ProfileResults, which are computed afresh from the runs at
 * each call. Profiles are matched between levels by position, with the first level supplying the
 * names, so each level must list the same profiles in the same order. The functions return strings
 * and write no files.
 */
#include "app/balance_report.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

namespace sarvoli::app {
namespace {

// Sorts a copy, so the runs keep the order in which they were played and BalanceJson lists them
// that way.
std::vector<int> SortedMoney(const std::vector<bot::LevelRun>& runs) {
    std::vector<int> money;
    for (const bot::LevelRun& run : runs) {
        money.push_back(run.money);
    }
    std::ranges::sort(money);
    return money;
}

// Runs by the stars they earned, "0" to "3".
nlohmann::json StarsOfRuns(const std::vector<LevelBalance>& levels, std::size_t profile) {
    std::array<int, 4> runs{};
    for (const LevelBalance& level : levels) {
        for (const bot::LevelRun& run : level.profiles[profile].runs) {
            // The clamp keeps the index inside the four counters whatever a run recorded.
            ++runs[static_cast<std::size_t>(std::clamp(run.stars, 0, 3))];
        }
    }
    return {{"0", runs[0]}, {"1", runs[1]}, {"2", runs[2]}, {"3", runs[3]}};
}

constexpr std::array<const char*, 2> kProfileColours{"#E26E3C", "#3F7FBF"};
constexpr std::array<const char*, 3> kThresholdColours{"#C9A227", "#9AA0A6", "#6B8E23"};

}  // namespace

int ProfileResults::MinMoney() const {
    const std::vector<int> money = SortedMoney(runs);
    return money.empty() ? 0 : money.front();
}

int ProfileResults::MedianMoney() const {
    const std::vector<int> money = SortedMoney(runs);
    // With an even number of runs this is the upper of the two middle values, not their mean: 100,
    // 200, 300, 400 gives index 2, so 300. A median is therefore the money of a real run.
    return money.empty() ? 0 : money[money.size() / 2];
}

int ProfileResults::MaxMoney() const {
    const std::vector<int> money = SortedMoney(runs);
    return money.empty() ? 0 : money.back();
}

int ProfileResults::BestStars() const {
    int best = 0;
    for (const bot::LevelRun& run : runs) {
        best = std::max(best, run.stars);
    }
    return best;
}

std::string BalanceJson(const std::vector<LevelBalance>& levels, std::string_view skill) {
    nlohmann::json document = nlohmann::json::array();
    for (const LevelBalance& level : levels) {
        nlohmann::json entry{{"level", level.level}, {"thresholds", level.thresholds}};
        for (const ProfileResults& results : level.profiles) {
            nlohmann::json runs = nlohmann::json::array();
            for (const bot::LevelRun& run : results.runs) {
                // ToJson returns text; parsing it back nests the run as an object, where adding
                // the text itself would give one escaped string.
                runs.push_back(nlohmann::json::parse(run.ToJson()));
            }
            entry["profiles"][results.profile] = {{"min", results.MinMoney()},
                                                  {"median", results.MedianMoney()},
                                                  {"max", results.MaxMoney()},
                                                  {"bestStars", results.BestStars()},
                                                  {"runs", std::move(runs)}};
        }
        document.push_back(std::move(entry));
    }
    nlohmann::json report{{"levels", std::move(document)}};
    if (!skill.empty()) {
        report["skill"] = skill;
        // The empty check comes first because front() may not be called on an empty vector.
        // StarsOfRuns then uses the same index p in each level.
        for (std::size_t p = 0; !levels.empty() && p < levels.front().profiles.size(); ++p) {
            report["stars"][levels.front().profiles[p].profile] = StarsOfRuns(levels, p);
        }
    }
    return report.dump(1);
}

std::string BalanceSvg(const std::vector<LevelBalance>& levels, std::string_view skill) {
    constexpr float kWidth = 1200, kHeight = 520, kLeft = 60, kRight = 20, kTop = 30, kBottom = 40;
    // Starting at 1 keeps the division in y() defined when there are no levels or no money was
    // earned.
    float top = 1;
    for (const LevelBalance& level : levels) {
        top = std::max(top, level.thresholds[2]);
        for (const ProfileResults& results : level.profiles) {
            top = std::max(top, static_cast<float>(results.MaxMoney()));
        }
    }
    // Leaves a tenth of headroom, so the highest mark stays below the plot's upper edge: a highest
    // value of 1000 gives a scale up to 1100.
    top *= 1.1f;
    const float plotWidth = kWidth - kLeft - kRight;
    const float plotHeight = kHeight - kTop - kBottom;
    // The width is shared equally by the levels; the minimum of 1 avoids dividing by zero when the
    // list is empty.
    const float step = plotWidth / static_cast<float>(std::max<std::size_t>(levels.size(), 1));
    // `shift` is the place within a level's column, 0 at its left edge and 1 at its right. With 10
    // levels a step is 112, so x(2, 0.5) is 60 + 112 × 2.5 = 340.
    const auto x = [&](std::size_t index, float shift) {
        return kLeft + step * (static_cast<float>(index) + shift);
    };
    // SVG's y grows downwards, hence the 1 minus: no money lands at 480, the full scale at 30 and
    // half of it at 255. Negative money is drawn on the base line.
    const auto y = [&](float money) { return kTop + plotHeight * (1 - std::max(money, 0.0f) / top); };

    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
        "font-family=\"DejaVu Sans, sans-serif\" font-size=\"11\">\n<rect width=\"100%\" height=\"100%\" "
        "fill=\"#FFFBF3\"/>\n<text x=\"{2}\" y=\"18\" font-size=\"14\">Bot money per level against the star "
        "thresholds (thousands){3}</text>\n",
        kWidth, kHeight, kLeft, skill.empty() ? std::string() : fmt::format(", played as {}", skill));
    // Five grid lines, at 0, 25, 50, 75 and 100 percent of the scale, each labelled with its
    // money.
    for (int tick = 0; tick <= 4; ++tick) {
        const float money = top * static_cast<float>(tick) / 4;
        fmt::format_to(
            std::back_inserter(svg),
            "<line x1=\"{0}\" x2=\"{1}\" y1=\"{2:.1f}\" y2=\"{2:.1f}\" stroke=\"#E5DCCB\"/><text x=\"4\" "
            "y=\"{3:.1f}\">{4:.0f}</text>\n",
            kLeft, kWidth - kRight, y(money), y(money) + 4, money);
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelBalance& level = levels[i];
        for (std::size_t star = 0; star < level.thresholds.size(); ++star) {
            // The line stops 5 percent short of the column's edges, so neighbouring levels'
            // thresholds do not run together.
            fmt::format_to(std::back_inserter(svg),
                           "<line x1=\"{:.1f}\" x2=\"{:.1f}\" y1=\"{:.1f}\" y2=\"{:.1f}\" stroke=\"{}\" "
                           "stroke-width=\"2\"/>\n",
                           x(i, 0.05f), x(i, 0.95f), y(level.thresholds[star]), y(level.thresholds[star]),
                           kThresholdColours[star]);
        }
        for (std::size_t p = 0; p < level.profiles.size(); ++p) {
            const ProfileResults& results = level.profiles[p];
            // The first two profiles stand at 0.3 and 0.7 of the column, on either side of the
            // level's label. A third would come at 1.1, inside the next level's column.
            const float centre = x(i, 0.3f + 0.4f * static_cast<float>(p));
            const char* colour = kProfileColours[p % kProfileColours.size()];
            fmt::format_to(
                std::back_inserter(svg),
                "<line x1=\"{0:.1f}\" x2=\"{0:.1f}\" y1=\"{1:.1f}\" y2=\"{2:.1f}\" stroke=\"{3}\" "
                "stroke-width=\"2\"/><circle cx=\"{0:.1f}\" cy=\"{4:.1f}\" r=\"2.5\" fill=\"{3}\"/>\n",
                centre, y(static_cast<float>(results.MinMoney())), y(static_cast<float>(results.MaxMoney())),
                colour, y(static_cast<float>(results.MedianMoney())));
        }
        // Beyond 25 levels only the first and the multiples of ten are labelled, to keep the
        // numbers from overlapping: levels 1 to 40 show 1, 10, 20, 30 and 40.
        if (levels.size() <= 25 || level.level % 10 == 0 || i == 0) {
            fmt::format_to(std::back_inserter(svg),
                           "<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"middle\">{}</text>\n", x(i, 0.5f),
                           kHeight - kBottom + 16, level.level);
        }
    }
    float legend = kLeft;
    const std::vector<std::string> names = levels.empty() ? std::vector<std::string>{} : [&] {
        std::vector<std::string> found;
        for (const ProfileResults& results : levels.front().profiles) {
            found.push_back(results.profile);
        }
        return found;
    }();
    for (std::size_t p = 0; p < names.size(); ++p) {
        fmt::format_to(
            std::back_inserter(svg),
            "<rect x=\"{:.0f}\" y=\"{:.0f}\" width=\"12\" height=\"12\" fill=\"{}\"/><text x=\"{:.0f}\" "
            "y=\"{:.0f}\">bot, {} (min, median, max)</text>\n",
            legend, kHeight - 18, kProfileColours[p % kProfileColours.size()], legend + 16, kHeight - 8,
            names[p]);
        // The star entries continue from where the profiles end: with two profiles these start at
        // 60 and 320, and the stars at 580, 670 and 760.
        legend += 260;
    }
    const char* starNames[] = {"1 star", "2 stars", "3 stars"};
    for (std::size_t star = 0; star < 3; ++star) {
        fmt::format_to(std::back_inserter(svg),
                       "<line x1=\"{0:.0f}\" x2=\"{1:.0f}\" y1=\"{2:.0f}\" y2=\"{2:.0f}\" stroke=\"{3}\" "
                       "stroke-width=\"2\"/><text x=\"{4:.0f}\" y=\"{5:.0f}\">{6}</text>\n",
                       legend, legend + 16, kHeight - 12, kThresholdColours[star], legend + 20, kHeight - 8,
                       starNames[star]);
        legend += 90;
    }
    svg += "</svg>\n";
    return svg;
}

std::string BalanceSummary(const std::vector<LevelBalance>& levels, std::string_view skill) {
    if (levels.empty()) {
        return "no levels played\n";
    }
    // The range is read from the ends of the list, so it is right only when the levels come in
    // ascending order.
    std::string text = fmt::format("levels {}-{}{}\n", levels.front().level, levels.back().level,
                                   skill.empty() ? std::string() : fmt::format(", played as {}", skill));
    for (std::size_t p = 0; p < levels.front().profiles.size(); ++p) {
        std::array<int, 4> byStars{};
        int tightest = levels.front().level;
        // Larger than the margins expected, so the first level replaces it; the strict comparison
        // below then keeps the earliest level on a tie.
        float tightestMargin = 1e9f;
        for (const LevelBalance& level : levels) {
            const ProfileResults& results = level.profiles[p];
            // Counts each level once by its best run, whereas the "stars" of BalanceJson count
            // single runs.
            byStars[static_cast<std::size_t>(std::clamp(results.BestStars(), 0, 3))] += 1;
            // Negative when the median run misses the first star: a median of 450 against 500
            // gives -50, and the smallest such margin marks the tightest level.
            const float margin = static_cast<float>(results.MedianMoney()) - level.thresholds[0];
            if (margin < tightestMargin) {
                tightestMargin = margin;
                tightest = level.level;
            }
        }
        fmt::format_to(
            std::back_inserter(text),
            "{:<10} best stars: 3★ {} levels, 2★ {}, 1★ {}, none {}; tightest level {} (median {:+.0f} "
            "against 1 star)\n",
            levels.front().profiles[p].profile, byStars[3], byStars[2], byStars[1], byStars[0], tightest,
            tightestMargin);
    }
    return text;
}

}  // namespace sarvoli::app
