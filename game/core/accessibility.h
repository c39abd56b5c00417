#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
}

namespace sarvoli {

// The player's accessibility choices. They are kept in the stored settings beside "PrivacyPref", one
// integer key each (1 on, anything else off), so the save reset, which deletes only the save file, keeps
// them. Whoever needs one reads it when it builds or starts: a level reads them as it loads, a motion as
// it plays.
struct Accessibility {
    // Customers wait this many times longer at the relaxed pace.
    static constexpr float kRelaxedPatience = 1.5f;

    bool colourCues = false;     // patience bars show their seconds, an impatient customer a mark
    bool relaxedPace = false;    // patience × kRelaxedPatience and no thief
    bool leftHanded = false;     // the counter's drink buttons at the left, the bowl button at the right
    bool reducedMotion = false;  // no shakes, bobbing, bounces or confetti; panels appear in place

    // One choice: its name on the command line, its stored key and where it lives here.
    struct Option {
        std::string_view name;
        std::string_view key;
        bool Accessibility::*field;
    };
    static constexpr std::array<Option, 4> kOptions{{
        {"colour-cues", "ColourCues", &Accessibility::colourCues},
        {"relaxed", "RelaxedPace", &Accessibility::relaxedPace},
        {"left-handed", "LeftHanded", &Accessibility::leftHanded},
        {"reduced-motion", "ReducedMotion", &Accessibility::reducedMotion},
    }};

    static Accessibility Read(const engine::SettingsStore& settings);
    // Sets every key (0 or 1); saving is the caller's.
    void Write(engine::SettingsStore& settings) const;

    // "relaxed,left-handed" (names of kOptions, comma-separated, each at most once) switches those on and
    // the others off; an empty list switches all off. Anything else is nullopt, with `error` saying what
    // was wanted and what came ("a list of ... , got 'fast'").
    static std::optional<Accessibility> Parse(std::string_view list, std::string* error);

    float PatienceFactor() const { return relaxedPace ? kRelaxedPatience : 1; }
    bool ThiefComes() const { return !relaxedPace; }
    // How long a motion of `seconds` plays: no time at all with reduced motion, so it lands at its end.
    float MotionSeconds(float seconds) const { return reducedMotion ? 0 : seconds; }

    bool operator==(const Accessibility&) const = default;
};

}  // namespace sarvoli
