#include "game/scenes/back_key.h"

#include <utility>

#include "engine/core/scene.h"
#include "game/backkey/back_button_handler.h"
#include "game/backkey/back_button_observer.h"

namespace sarvoli {

void AddBackButtonHandler(engine::GameObject& services, LevelManager& levels, const ScreenTexts& texts,
                          const SceneOptions& options) {
    BackButtonHandler::Wiring wiring;
    wiring.levelManager = &levels;
    if (options.makeNotifications) {
        wiring.notifications = options.makeNotifications(services.scene()->world());
    }
    wiring.yes = texts.Get("dialog.yes");
    wiring.no = texts.Get("dialog.no");
    services.AddComponent<BackButtonHandler>(std::move(wiring));
}

void CloseOnBackKey(engine::GameObject& panel, std::function<void()> action) {
    auto* observer = panel.AddComponent<BackButtonObserver>();
    observer->invokeAction = static_cast<bool>(action);
    observer->action = std::move(action);
}

}  // namespace sarvoli
