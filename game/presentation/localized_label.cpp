/*
 * Translates the stored words into the text on the same object, which is looked up at each
 * refresh; without a text, only the words are kept.
 */
#include "game/presentation/localized_label.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace sarvoli {

void LocalizedLabel::SetText(LocalizedText text) {
    text_ = std::move(text);
    Refresh();
}

void LocalizedLabel::Refresh() {
    if (auto* label = gameObject().GetComponent<engine::Text>()) {
        label->SetText(Localized(text_));
    }
}

}  // namespace sarvoli
