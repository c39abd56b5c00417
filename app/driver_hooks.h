#pragma once

#include "engine/automation/driver.h"

namespace engine {
class World;
}

namespace sarvoli::app {

// The driver hooks every run has: object rectangles from the interface, else from the world's sprites.
// The run fills in how it steps frames, moves the clock and takes screenshots.
engine::DriverHooks CommonDriverHooks(engine::World& world);

}  // namespace sarvoli::app
