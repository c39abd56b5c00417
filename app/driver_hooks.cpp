#include "app/driver_hooks.h"

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/automation_state.h"

namespace sarvoli::app {

engine::DriverHooks CommonDriverHooks(engine::World& world) {
    engine::DriverHooks hooks;
    hooks.rectOf = [&world](const engine::GameObject& object) -> std::optional<engine::ScreenRect> {
        if (auto* ui = world.FindModule<engine::UiSystem>()) {
            if (auto rect = ui->ScreenRectOf(object)) {
                return rect;
            }
        }
        return world.Module<engine::Renderer>().ScreenRectOf(object, world.input().ScreenSize());
    };
    hooks.state = [&world] { return sarvoli::DescribeGameState(world); };
    return hooks;
}

}  // namespace sarvoli::app
