/*
 * Keeps a localized text and writes it to its object's text element when set, enabled or
 * refreshed; without such an element nothing is written.
 */
#include "game/presentation/localized_label.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/session/session.h"

namespace sarvoli {

void LocalizedLabel::SetText(LocalizedText text) {
    text_ = std::move(text);
    Refresh();
}

void LocalizedLabel::Refresh() {
    if (auto* label = gameObject().GetComponent<engine::Text>()) {
        label->SetText(Localized(SessionOf(world()), text_));
    }
}

}  // namespace sarvoli
