#pragma once

#include "engine/core/vec2.h"
#include "engine/physics/raycast_hit.h"

namespace engine {
class World;
}

namespace sarvoli {

// Screen pixels to world metres and back, through the main camera at the current screen size.
engine::Vec2 ScreenToWorldPoint(engine::World& world, engine::Vec2 screen);
engine::Vec2 WorldToScreenPoint(engine::World& world, engine::Vec2 point);

// What a tap at `screen` touches among the world objects: the collider under the point, or failing that
// the first one below it (a ray cast straight down, unbounded, all layers).
engine::RaycastHit TouchRay(engine::World& world, engine::Vec2 screen);

}  // namespace sarvoli
