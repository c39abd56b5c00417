#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace engine {
class Text;
}

namespace sarvoli {

// The menu's gems, with at least two digits (05, 120). The text is rewritten only when the count changes.
class TokenDisplay : public engine::Component {
  public:
    std::optional<int> token;  // the last value shown
    engine::WeakRef<engine::Text> tokenText;

  protected:
    void Start() override;
    void Update() override;

  private:
    void Refresh();
};

}  // namespace sarvoli
