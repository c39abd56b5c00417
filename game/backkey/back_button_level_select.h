#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace engine {
class Canvas;
}

namespace sarvoli {

class AnimateUI;

// Opens and closes a level-select canvas; while it is open the back key closes it. The canvas is not on
// the stack of open panels: a press that closes the canvas also closes the topmost panel over it.
class BackButtonLevelSelect : public engine::Component {
  public:
    bool invokeAction = false;
    std::function<void()> action;  // run on closing, when `invokeAction`

    void OpenPanel();
    void ClosePanel();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void TakeParts();

    engine::WeakRef<engine::Canvas> levelSelCanvas;
    engine::WeakRef<AnimateUI> basePanel;
};

}  // namespace sarvoli
