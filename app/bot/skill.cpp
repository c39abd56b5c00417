/*
 * Holds the table of skills the bot can play with, finds one by its exact name and lists the names
 * for messages.
 */
#include "app/bot/skill.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sarvoli::bot {
namespace {

constexpr double kFramesPerSecond = 30;

// From the bot to a player new to the game: longer thinking, more bowls gone wrong.
constexpr std::array kSkills{
    kMachine,
    Skill{.name = "quick", .pauseSeconds = 0.3, .wrongBowlOneIn = 0},
    Skill{.name = "casual", .pauseSeconds = 0.6, .wrongBowlOneIn = 20},
    Skill{.name = "new", .pauseSeconds = 0.9, .wrongBowlOneIn = 10},
};

}  // namespace

int Skill::PauseFrames() const {
    // Rounds to the nearest frame, so 0.3 s becomes 9 frames and a product a hair under a whole
    // number does not lose one.
    return static_cast<int>(std::lround(pauseSeconds * kFramesPerSecond));
}

std::optional<Skill> SkillNamed(std::string_view name) {
    const auto found = std::ranges::find(kSkills, name, &Skill::name);
    return found == kSkills.end() ? std::nullopt : std::optional<Skill>(*found);
}

std::string SkillNames() {
    std::string names;
    for (std::size_t i = 0; i < kSkills.size(); ++i) {
        // The separator goes before each name but the first, with " or " before the last.
        names += i == 0 ? "" : (i + 1 == kSkills.size() ? " or " : ", ");
        names += kSkills[i].name;
    }
    return names;
}

}  // namespace sarvoli::bot
