#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace engine {
class Text;
}

namespace sarvoli {

// The menu's money, in thousands with " k" (250 k). The text is rewritten only when the money changes.
class MoneyDisplay : public engine::Component {
  public:
    std::optional<int> money;  // the last value shown
    engine::WeakRef<engine::Text> moneyText;

  protected:
    void Start() override;
    void Update() override;

  private:
    void Refresh();
};

}  // namespace sarvoli
