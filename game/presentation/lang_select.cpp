/*
 * Compares the stored language with the last one shown and rewrites the text only when they
 * differ.
 */
#include "game/presentation/lang_select.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {

void LangSelect::Awake() {
    myText = gameObject().GetComponent<engine::Text>();
}

void LangSelect::Update() {
    const ProgressManager* store = SessionOf(world()).Progress();
    // As lang starts at -1, the first update that finds a store writes the text.
    if (!store || store->lang == lang) {
        return;
    }
    lang = store->lang;
    if (engine::Text* text = myText.Get()) {
        text->SetText(Localized(SessionOf(world()), message));
    }
}

}  // namespace sarvoli
