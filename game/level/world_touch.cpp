/*
 * Converts points between screen and world with the renderer's projection, asked for anew on each
 * call so that a changed screen size counts at once, and casts touch rays from the converted
 * point.
 */
#include "game/level/world_touch.h"

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"

namespace sarvoli {

engine::Vec2 ScreenToWorldPoint(engine::World& world, engine::Vec2 screen) {
    return world.Module<engine::Renderer>().Projection(InputOf(world).ScreenSize()).ScreenToWorld(screen);
}

engine::Vec2 WorldToScreenPoint(engine::World& world, engine::Vec2 point) {
    return world.Module<engine::Renderer>().Projection(InputOf(world).ScreenSize()).WorldToScreen(point);
}

engine::RaycastHit TouchRay(engine::World& world, engine::Vec2 screen) {
    // World y grows upwards, so {0, -1} points down.
    return world.Module<engine::PhysicsWorld>().Raycast(ScreenToWorldPoint(world, screen), {0, -1});
}

}  // namespace sarvoli
