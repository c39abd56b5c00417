/*
 * Writes both labels once, at start; a label that is gone is skipped and the other still gets its
 * text.
 */
#include "game/shop/free_token.h"

#include "engine/ui/text.h"
#include "game/session/session.h"

namespace sarvoli {

void FreeToken::Start() {
    if (engine::Text* text = title.Get()) {
        text->SetText(Localized(SessionOf(world()), titleLang));
    }
    if (engine::Text* text = message.Get()) {
        text->SetText(Localized(SessionOf(world()), messageLang));
    }
}

}  // namespace sarvoli
