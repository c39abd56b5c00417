#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace sarvoli {

class BackButtonHandler;

// Makes a panel closable by the back key. While the panel is shown it is on the back-button handler's
// stack of open panels and listens to the back key; every open panel hears the press, and only the one on
// top closes, so one press closes the panel opened last.
class BackButtonObserver : public engine::Component {
  public:
    bool invokeAction = false;
    std::function<void()> action;  // run before closing, when `invokeAction`

    // Closes the panel when it is the topmost one (outside the menu, only once the menu tutorial is done):
    // its disappearing animation when it has one, else it is hidden.
    void ClosePanel();
    // Joins the stack and listens to the back key; joining again changes nothing.
    void JoinBackButtonHandler();
    // Leaves the stack and stops listening to the back key.
    void RemoveBackButtonHandler();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::WeakRef<BackButtonHandler> backHandler;
};

}  // namespace sarvoli
