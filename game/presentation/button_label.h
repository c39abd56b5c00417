#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "game/core/localized_text.h"

namespace engine {
class Text;
}

namespace sarvoli {

// A button's caption in the player's language, written once on the button's first frame: a language
// changed later shows on the button when its scene is loaded again.
class ButtonLabel : public engine::Component {
  public:
    explicit ButtonLabel(LocalizedText label) : buttonLabel(std::move(label)) {}

    LocalizedText buttonLabel;
    engine::WeakRef<engine::Text> buttonText;  // the text among the button's children

  protected:
    void Start() override;
};

}  // namespace sarvoli
