/*
 * Answers a key with a copy of the stored text and logs a warning for each miss.
 */
#include "game/core/screen_texts.h"

#include "engine/core/log.h"

namespace sarvoli {

LocalizedText ScreenTexts::Get(std::string_view key) const {
    // The map's std::less<> comparator lets find take the view without building a string.
    if (const auto it = texts_.find(key); it != texts_.end()) {
        return it->second;
    }
    engine::log::Warning("screens.json has no text '{}'", key);
    return {std::string(key), std::string(key)};
}

}  // namespace sarvoli
