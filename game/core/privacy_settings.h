#pragma once

#include <fmt/format.h>

#include <string>

namespace sarvoli {

// The player's answer to the privacy dialog, as the advertisement networks receive it: `Coppa` when the
// player is under 13, `GDPR` when the player agreed and is over 15, `CCPA` when the player declined.
struct PrivacySettings {
    bool Coppa = false;
    bool GDPR = false;
    bool CCPA = false;

    // "Coppa: True\nGDPR: False\nCCPA: False", for the networks' log lines.
    std::string ToString() const {
        return fmt::format("Coppa: {}\nGDPR: {}\nCCPA: {}", Word(Coppa), Word(GDPR), Word(CCPA));
    }

  private:
    static const char* Word(bool value) { return value ? "True" : "False"; }
};

}  // namespace sarvoli
