#pragma once

#include <string>

#include "engine/core/component.h"

namespace sarvoli {

// One line with the player's money, gems and lives, kept up to date while shown.
class WalletLine : public engine::Component {
  protected:
    void Update() override;

  private:
    std::string shown_;
};

}  // namespace sarvoli
