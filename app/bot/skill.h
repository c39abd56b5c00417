#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sarvoli::bot {

// How a player differs from the bot's perfect play: the same taps and drags, but a pause to think after
// each one, and now and then a bowl given a topping nobody asked for, which the player then throws away.
struct Skill {
    std::string_view name = "machine";
    double pauseSeconds = 0;  // thinking time after each tap or drag, on the game's clock
    int wrongBowlOneIn = 0;   // one bowl in this many gets a wrong topping; 0: never

    // The pause in frames of the headless clock (1/30 s each).
    int PauseFrames() const;

    bool operator==(const Skill&) const = default;
};

// The bot itself: no pause, no mistakes.
inline constexpr Skill kMachine{};

// "machine", "quick", "casual" or "new"; nullopt for anything else.
std::optional<Skill> SkillNamed(std::string_view name);
// The names SkillNamed knows, for messages: "machine, quick, casual or new".
std::string SkillNames();

}  // namespace sarvoli::bot
