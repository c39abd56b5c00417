#pragma once

#include "engine/core/component.h"

namespace sarvoli {

class Session;

// The holder of the menu's bonus panel (its first child). Other screens open the panel through the
// session; the first holder created keeps the place while it lives.
class BonusMenu : public engine::Component {
  public:
    // Switches the bonus panel on.
    void ShowPanel();
    // Opens the panel of the session's live holder, when there is one.
    static void OpenBonusPanel(Session& session);

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace sarvoli
