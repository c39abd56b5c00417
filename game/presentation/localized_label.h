#pragma once

#include "engine/core/component.h"
#include "game/core/localized_text.h"

namespace engine {
class Text;
}

namespace sarvoli {

// Keeps a text element in the player's language: it writes its text whenever it is shown.
class LocalizedLabel : public engine::Component {
  public:
    explicit LocalizedLabel(LocalizedText text) : text_(std::move(text)) {}

    void SetText(LocalizedText text);
    // Writes the text again, for a language change while the label is on screen.
    void Refresh();

  protected:
    void OnEnable() override { Refresh(); }

  private:
    LocalizedText text_;
};

}  // namespace sarvoli
