#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace engine {
class Text;
}

namespace sarvoli {

class ProgressManager;

// A menu text that shows one figure of the player's wallet: written on the first frame, and again on every
// frame in which the progress store's figure differs from the one last shown. The text is the first one on
// the object or among its children.
class WalletDisplay : public engine::Component {
  protected:
    using Figure = int ProgressManager::*;
    using Format = std::string (*)(int value);

    WalletDisplay(Figure figure, Format format) : figure_(figure), format_(format) {}

    void Start() override;
    void Update() override;

    std::optional<int> shownValue_;  // the last value written; none before the first
    engine::WeakRef<engine::Text> valueText_;

  private:
    void Refresh();

    Figure figure_;
    Format format_;
};

}  // namespace sarvoli
