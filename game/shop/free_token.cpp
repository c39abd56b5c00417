/*
 * Fills two labels once at start from their localized texts, skipping either label that is absent.
 */
#include "game/shop/free_token.h"

#include "engine/ui/text.h"

namespace sarvoli {

void FreeToken::Start() {
    if (engine::Text* text = title.Get()) {
        text->SetText(Localized(titleLang));
    }
    if (engine::Text* text = message.Get()) {
        text->SetText(Localized(messageLang));
    }
}

}  // namespace sarvoli
