/*
 * Finds the text among the button's children on the first frame and fills it in; without one, the
 * button simply gets no caption.
 */
#include "game/presentation/button_label.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/session/session.h"

namespace sarvoli {

void ButtonLabel::Start() {
    buttonText = gameObject().GetComponentInChildren<engine::Text>();
    if (engine::Text* text = buttonText.Get()) {
        text->SetText(Localized(SessionOf(world()), buttonLabel));
    }
}

}  // namespace sarvoli
