/*
 * Writes the star thresholds and the next-star line when its object is enabled, reading both from
 * the level's GameStates. The two text builders are static and depend only on their arguments,
 * while OnEnable supplies the level's numbers and the current language. Text elements that are
 * gone are skipped.
 */
#include "game/level/result_targets.h"

#include <fmt/format.h>

#include <cmath>
#include <string_view>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/level/game_states.h"
#include "game/model/level_result.h"
#include "game/session/session.h"

namespace sarvoli {

namespace {

void ReplaceAll(std::string& text, std::string_view mark, const std::string& value) {
    // The search resumes behind the inserted value, so a value that itself contained the mark
    // would not be replaced again and the loop ends.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
}

}  // namespace

ResultTargets::ResultTargets(Wiring wiring)
    : thresholds_{wiring.thresholds[0], wiring.thresholds[1], wiring.thresholds[2]},
      nextStar_(wiring.nextStar),
      nextStarText_(std::move(wiring.nextStarText)),
      allStarsText_(std::move(wiring.allStarsText)) {}

std::string ResultTargets::ThresholdText(float threshold) {
    // Rounding first sends halves away from zero, so 2.5 gives "3 K"; the format alone would round
    // it to the even 2.
    return fmt::format("{:.0f} K", std::round(threshold));
}

std::string ResultTargets::NextStarLine(float money, const std::array<float, 3>& turnover,
                                        const LocalizedText& nextStarText, const LocalizedText& allStarsText,
                                        int language) {
    const int stars = StarsFor(money, turnover);
    // Any language other than English falls back to the Indonesian text.
    const auto index = static_cast<std::size_t>(language == kEnglish ? kEnglish : kIndonesian);
    if (stars == 3) {
        return allStarsText[index];
    }
    // Money is counted in whole K: a star 0.4 K away still needs 1 K more.
    const float missing = std::ceil(turnover[static_cast<std::size_t>(stars)] - money);
    // The star count doubles as the index of the next threshold, which is why three stars must
    // return earlier. With thresholds 100, 150 and 200 and money 120, one star is won, so {N}
    // becomes 30 and {S} becomes 2.
    std::string line = nextStarText[index];
    ReplaceAll(line, "{N}", fmt::format("{:.0f}", missing));
    ReplaceAll(line, "{S}", fmt::format("{}", stars + 1));
    return line;
}

void ResultTargets::OnEnable() {
    const auto* level = world().FindObjectOfType<GameStates>();
    if (!level) {
        return;  // the screen is still being built
    }
    for (std::size_t k = 0; k < thresholds_.size(); ++k) {
        if (engine::Text* text = thresholds_[k].Get()) {
            text->SetText(ThresholdText(level->turnover[k]));
        }
    }
    if (engine::Text* text = nextStar_.Get()) {
        text->SetText(NextStarLine(static_cast<float>(level->money), level->turnover, nextStarText_,
                                   allStarsText_, CurrentLanguageIndex(SessionOf(world()))));
    }
}

}  // namespace sarvoli
