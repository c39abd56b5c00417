#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace sarvoli {

// The menu's lives. Levels never use lives up, so the count is written once and then shown as an
// infinity sign; whatever hides the sign, it comes back on the next frame.
class LivesDisplay : public engine::Component {
  public:
    engine::WeakRef<engine::Text> livesText;
    engine::WeakRef<engine::GameObject> infinitySign;
    engine::WeakRef<engine::GameObject> addLivesButton;

  protected:
    void Start() override;
    void Update() override;

  private:
    void ShowInfinity();
};

}  // namespace sarvoli
