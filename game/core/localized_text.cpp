/*
 * The stored index is clamped before use, so 7 reads English and -1 reads Indonesian instead of
 * indexing outside the array.
 */
#include "game/core/localized_text.h"

#include <algorithm>

#include "game/core/progress_manager.h"

namespace sarvoli {

int CurrentLanguageIndex() {
    const ProgressManager* store = ProgressManager::progressManager;
    return store ? std::clamp(store->lang, kIndonesian, kEnglish) : kEnglish;
}

const std::string& Localized(const LocalizedText& text) {
    return text[static_cast<std::size_t>(CurrentLanguageIndex())];
}

}  // namespace sarvoli
