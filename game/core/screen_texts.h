#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/core/localized_text.h"

namespace sarvoli {

// Texts that belong to the screens themselves (titles, button labels), by key, in both languages. The
// message table covers what the game says; these cover what the screens show.
class ScreenTexts {
  public:
    ScreenTexts() = default;
    explicit ScreenTexts(std::map<std::string, LocalizedText, std::less<>> texts)
        : texts_(std::move(texts)) {}

    // The text for `key`; a missing key shows the key itself in both languages, so a gap is visible
    // on screen rather than blank.
    LocalizedText Get(std::string_view key) const;
    bool Has(std::string_view key) const { return texts_.find(key) != texts_.end(); }
    const std::map<std::string, LocalizedText, std::less<>>& All() const { return texts_; }

  private:
    std::map<std::string, LocalizedText, std::less<>> texts_;
};

}  // namespace sarvoli
