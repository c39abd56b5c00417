#include "game/shop/menu_display.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/shop/upgrade_manager.h"

namespace sarvoli {

// The scheduler is looked up at the press, not now: it lives in the persistent scene and outlives the
// menu, but a press is the moment it must exist.
void MenuDisplay::Start() {
    if (engine::Button* bowl = bowlButton.Get()) {
        bowl->onClick.AddListener([] {
            if (UpgradeManager* scheduler = UpgradeManager::Instance) {
                scheduler->ShowBowlMenu();
            }
        });
    }
    for (const BuyButton& entry : buyButtons) {
        entry.SetListener([name = std::string(entry.ToppingName())] {
            if (UpgradeManager* scheduler = UpgradeManager::Instance) {
                scheduler->ShowMenu(name);
            }
        });
    }
}

}  // namespace sarvoli
