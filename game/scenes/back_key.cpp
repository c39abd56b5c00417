/*
 * Connects a scene to the back key in three ways: it installs the handler, adds an on-screen
 * button that asks the handler to pause, and gives panels an observer. The handler's dependencies
 * travel in one Wiring that is moved into the component.
 */
#include "game/scenes/back_key.h"

#include <utility>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_builder.h"
#include "game/backkey/back_button_handler.h"
#include "game/backkey/back_button_observer.h"
#include "game/scenes/palette.h"

namespace sarvoli {

void AddBackButtonHandler(engine::GameObject& services, LevelManager& levels, const ScreenTexts& texts,
                          const SceneOptions& options) {
    BackButtonHandler::Wiring wiring;
    wiring.levelManager = &levels;
    // The factory is optional; without one, `notifications` keeps its default.
    if (options.makeNotifications) {
        wiring.notifications = options.makeNotifications(services.scene()->world());
    }
    wiring.yes = texts.Get("dialog.yes");
    wiring.no = texts.Get("dialog.no");
    services.AddComponent<BackButtonHandler>(std::move(wiring));
}

void AddPauseButton(engine::GameObject& canvas) {
    engine::GameObject* object = engine::ui_builder::Element(canvas, "PauseButton", {1204, 12}, {60, 56});
    engine::World& world = canvas.scene()->world();
    engine::ui_builder::AddButton(*object, "II", palette::kWood, engine::Color::White, 26)
        ->onClick.AddPersistentListener([&world] {
            // The handler is looked up at each click instead of being captured, so a canvas can be
            // built without one; the click then does nothing.
            if (BackButtonHandler* handler = world.FindObjectOfType<BackButtonHandler>()) {
                handler->Pause(true);
            }
        });
}

void CloseOnBackKey(engine::GameObject& panel, std::function<void()> action) {
    auto* observer = panel.AddComponent<BackButtonObserver>();
    // Tested before the move below, because a moved-from std::function is left in an unspecified
    // state. The default, empty action gives false here.
    observer->invokeAction = static_cast<bool>(action);
    observer->action = std::move(action);
}

}  // namespace sarvoli
