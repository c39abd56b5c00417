/*
 * Reads the language afresh on each call, clamped to a valid index, and returns a reference into
 * the caller's own text, which must outlive its use.
 */
#include "game/core/localized_text.h"

#include <algorithm>

#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {

int CurrentLanguageIndex(const Session& session) {
    const ProgressManager* store = session.Progress();
    return store ? std::clamp(store->lang, kIndonesian, kEnglish) : kEnglish;
}

const std::string& Localized(const Session& session, const LocalizedText& text) {
    return text[static_cast<std::size_t>(CurrentLanguageIndex(session))];
}

}  // namespace sarvoli
