#pragma once

#include <string>

#include "engine/core/component.h"

namespace sarvoli {

// The shop's 'ButtonEnabler' (its `buttonName` and `buttonStatus` are `itemName` and `owned`): shows its
// object only when the player owns the item named `itemName`, as it stands when the object first appears;
// it is not looked at again. It enables no button.
class ShowWhenOwned : public engine::Component {
  public:
    std::string itemName;  // "Tea"
    bool owned = false;    // the owned flag read at start

  protected:
    void Start() override;
};

}  // namespace sarvoli
