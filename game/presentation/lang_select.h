#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "game/core/localized_text.h"

namespace engine {
class Text;
}

namespace sarvoli {

// A label that follows the player's language: every frame it compares the progress store's language with
// the one it shows, and writes its text again when they differ. A language change therefore reaches every
// such label on every loaded screen in the next frame.
class LangSelect : public engine::Component {
  public:
    explicit LangSelect(LocalizedText text) : message(std::move(text)) {}

    LocalizedText message;
    int lang = -1;  // the language last shown; none yet
    engine::WeakRef<engine::Text> myText;

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace sarvoli
