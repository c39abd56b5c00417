/*
 * Shows and hides the wait overlay through weak references, so the methods are const: they change
 * the objects referred to, not the references.
 */
#include "game/shop/upgrade_wait.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/shown.h"

namespace sarvoli {

void UpgradeWait::UpdateText(const std::string& text) const {
    Show(panel, true);
    if (engine::Text* label = upgradeWait.Get()) {
        label->SetText(text);
    }
}

void UpgradeWait::HidePanel() const {
    Show(panel, false);
}

bool UpgradeWait::Showing() const {
    return ShownSelf(panel);
}

void UpgradeWait::SetInstantButtonListener(std::function<void()> action) const {
    if (engine::Button* button = instantButton.Get()) {
        // AddListener adds to what is there; without this, a second call would leave both actions
        // on one click.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
    }
}

}  // namespace sarvoli
