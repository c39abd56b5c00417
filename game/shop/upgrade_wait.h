#pragma once

#include <functional>
#include <string>

#include "engine/core/life_token.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace sarvoli {

// The overlay a shop panel shows over a purchase while its wait runs: the countdown and the button that
// finishes the wait with gems.
class UpgradeWait {
  public:
    engine::WeakRef<engine::GameObject> panel;
    engine::WeakRef<engine::Text> upgradeWait;
    engine::WeakRef<engine::Button> instantButton;

    // Shows the overlay with `text`.
    void UpdateText(const std::string& text) const;
    void HidePanel() const;
    bool Showing() const;
    // The instant button does `action` and nothing else it did before.
    void SetInstantButtonListener(std::function<void()> action) const;
};

}  // namespace sarvoli
