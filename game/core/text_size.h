#pragma once

#include <array>
#include <string_view>

namespace engine {
class SettingsStore;
class World;
}  // namespace engine

namespace sarvoli {

// The player's text size in percent of the designed size: every text of every screen is drawn that much
// larger, as far as its own box has room (engine::Text::ShownFontSize). Kept in the stored settings beside
// "PrivacyPref", so a save reset, which deletes only the save file, keeps it.
struct TextSize {
    static constexpr std::string_view kKey = "TextSize";
    static constexpr int kNormal = 100;
    static constexpr std::array<int, 3> kPercents{kNormal, 125, 150};

    // The stored size; kNormal when none, or anything but one of kPercents, is stored.
    static int Read(const engine::SettingsStore& settings);
    // Stores `percent` and writes the stored settings out at once; any value but one of kPercents is
    // refused (false) and changes nothing.
    static bool Store(engine::SettingsStore& settings, int percent);
    // Every text of `world` at `percent`, from the next layout on.
    static void Apply(engine::World& world, int percent);
};

}  // namespace sarvoli
