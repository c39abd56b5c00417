#pragma once

#include <utility>

#include "engine/core/component.h"
#include "game/core/message_texts.h"

namespace sarvoli {

// The scene component that carries the message table. Every screen reads its texts through the session
// ("session.texts.Get()->notEnoughMoney[lang]"), which holds it once the component has been created and
// none before that and after it is destroyed.
class Language : public engine::Component, public MessageTexts {
  public:
    explicit Language(MessageTexts texts) : MessageTexts(std::move(texts)) {}
    ~Language() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Unpublish();
};

}  // namespace sarvoli
