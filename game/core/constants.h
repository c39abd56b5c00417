#pragma once

#include <string_view>

namespace sarvoli {

// Names shared across the game. Some code writes these literals directly; the values must stay the same.
struct Constants {
    // Placeholder that localised texts carry for a number or a name.
    static constexpr std::string_view ReplaceSymbol = "{N}";
    // Scene names.
    static constexpr std::string_view MenuScreen = "MenuScreen";
    static constexpr std::string_view GamePlay = "Gameplay";
    static constexpr std::string_view TitleScreen = "TitleScreen";
    static constexpr std::string_view BowlCleaning = "BowlCleaning";
    static constexpr std::string_view BonusStage = "BonusStage";
    // Stored-settings key (integer, 1 once the privacy dialog has been answered).
    static constexpr std::string_view PrivacyKey = "PrivacyPref";
};

}  // namespace sarvoli
