#pragma once

#include "engine/core/scene.h"

namespace sarvoli::app {

// "Gallery": a test bed for the engine that shows every widget, every kind of sprite, every easing curve,
// physics, particles and a generated sound on one 1280 × 720 screen. It knows nothing of the game.
engine::SceneDefinition MakeGalleryScene();

}  // namespace sarvoli::app
