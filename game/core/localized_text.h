#pragma once

#include <array>
#include <string>

namespace sarvoli {

// A text in both languages: entry 0 Indonesian, entry 1 English, read at the language index.
using LocalizedText = std::array<std::string, 2>;

inline constexpr int kIndonesian = 0;
inline constexpr int kEnglish = 1;

// The progress store's language index at the moment of the call, kept to 0 or 1 so that it can always
// index a LocalizedText. English while there is no progress store.
int CurrentLanguageIndex();

// `text` in the current language.
const std::string& Localized(const LocalizedText& text);

}  // namespace sarvoli
