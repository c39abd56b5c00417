#pragma once

#include "engine/core/component.h"

namespace sarvoli {

// The holder of the menu's bonus panel (its first child). Other screens open the panel through
// `instance`; the first holder created keeps the place while it lives.
class BonusMenu : public engine::Component {
  public:
    static BonusMenu* instance;

    // Switches the bonus panel on.
    void ShowPanel();
    // Opens the live holder's panel, when there is one.
    static void OpenBonusPanel();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace sarvoli
