#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "game/core/localized_text.h"

namespace engine {
class Text;
}

namespace sarvoli {

// The free-gems panel's title and message in the player's language.
class FreeToken : public engine::Component {
  public:
    engine::WeakRef<engine::Text> title;
    engine::WeakRef<engine::Text> message;
    LocalizedText titleLang;
    LocalizedText messageLang;

  protected:
    void Start() override;
};

}  // namespace sarvoli
