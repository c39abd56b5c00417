#pragma once

#include <array>
#include <string>

namespace sarvoli {

class Session;

// A text in both languages: entry 0 Indonesian, entry 1 English, read at the language index.
using LocalizedText = std::array<std::string, 2>;

inline constexpr int kIndonesian = 0;
inline constexpr int kEnglish = 1;

// The language index of the session's progress at the moment of the call, kept to 0 or 1 so that it can
// always index a LocalizedText. English while there is no progress store.
int CurrentLanguageIndex(const Session& session);

// `text` in the session's current language.
const std::string& Localized(const Session& session, const LocalizedText& text);

}  // namespace sarvoli
