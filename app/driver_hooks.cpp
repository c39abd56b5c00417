/*
 * Answers an automation driver's two questions about a running game: where an object is on the
 * screen, and what state the game is in. The rectangle lookup tries the interface, then the
 * renderer, then the object's collider, and stops at the first that has an answer. The collider
 * path turns a box in world units into pixels through the main camera. The hooks keep a reference
 * to the world, so the world has to outlive them.
 */
#include "app/driver_hooks.h"

#include <algorithm>
#include <cmath>

#include "app/automation_state.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"

namespace sarvoli::app {
namespace {

// The screen rectangle of a world box (centre and size in world units).
std::optional<engine::ScreenRect> ScreenRectOfBox(engine::World& world, engine::Vec2 centre,
                                                  engine::Vec2 size) {
    const engine::Camera* camera = world.Module<engine::Renderer>().MainCamera();
    if (!camera) {
        return std::nullopt;
    }
    const engine::Vec2 screen = InputOf(world).ScreenSize();
    const engine::Vec2 a = camera->WorldToScreen(centre - size * 0.5f, screen);
    const engine::Vec2 b = camera->WorldToScreen(centre + size * 0.5f, screen);
    // The two corners may come in either order on each axis, since screen y can run against world
    // y. Corners at (300, 400) and (340, 360) give x 300, y 360 and a size of 40 × 40.
    return engine::ScreenRect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                              std::abs(b.y - a.y)};
}

// Objects the player touches through their collider alone (a customer's body, say) are found by it.
std::optional<engine::ScreenRect> ScreenRectOfCollider(engine::World& world,
                                                       const engine::GameObject& object) {
    const engine::Transform& transform = object.transform();
    // A mirrored object has a negative scale, which must not make the size negative.
    const engine::Vec2 scale{std::abs(transform.LossyScale().x), std::abs(transform.LossyScale().y)};
    if (const auto* box = object.GetComponent<engine::BoxCollider2D>()) {
        return ScreenRectOfBox(world, transform.TransformPoint(box->Offset()),
                               {box->Size().x * scale.x, box->Size().y * scale.y});
    }
    if (const auto* circle = object.GetComponent<engine::CircleCollider2D>()) {
        // The larger axis scale counts: radius 0.5 at scale (2, 3) gives a diameter of 3.
        const float diameter = 2 * circle->Radius() * std::max(scale.x, scale.y);
        return ScreenRectOfBox(world, transform.TransformPoint(circle->Offset()), {diameter, diameter});
    }
    return std::nullopt;
}

}  // namespace

engine::DriverHooks CommonDriverHooks(engine::World& world) {
    engine::DriverHooks hooks;
    hooks.rectOf = [&world](const engine::GameObject& object) -> std::optional<engine::ScreenRect> {
        if (auto* ui = world.FindModule<engine::UiSystem>()) {
            if (auto rect = ui->ScreenRectOf(object)) {
                return rect;
            }
        }
        if (auto rect = world.Module<engine::Renderer>().ScreenRectOf(object, InputOf(world).ScreenSize())) {
            return rect;
        }
        return ScreenRectOfCollider(world, object);
    };
    hooks.state = [&world] { return DescribeGameState(world); };
    return hooks;
}

}  // namespace sarvoli::app
