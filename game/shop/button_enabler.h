#pragma once

#include <string>

#include "engine/core/component.h"

namespace sarvoli {

// Shows its object only when the player owns the item named `buttonName`, as it stands when the object
// first appears; it is not looked at again.
class ButtonEnabler : public engine::Component {
  public:
    std::string buttonName;     // an item name ("Tea")
    bool buttonStatus = false;  // the owned flag read at start

  protected:
    void Start() override;
};

}  // namespace sarvoli
