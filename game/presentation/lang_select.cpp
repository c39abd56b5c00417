/*
 * Polls the progress store each frame and rewrites the object's text only when the language number
 * has changed; without a store the label keeps its words.
 */
#include "game/presentation/lang_select.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/core/progress_manager.h"

namespace sarvoli {

void LangSelect::Awake() {
    myText = gameObject().GetComponent<engine::Text>();
}

void LangSelect::Update() {
    const ProgressManager* store = ProgressManager::progressManager;
    if (!store || store->lang == lang) {
        return;
    }
    lang = store->lang;
    if (engine::Text* text = myText.Get()) {
        text->SetText(Localized(message));
    }
}

}  // namespace sarvoli
