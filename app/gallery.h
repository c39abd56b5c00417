#pragma once

#include "engine/core/scene.h"

namespace sarvoli::app {

// "Gallery": a test bed for the engine that shows every widget, every kind of sprite, every easing curve,
// physics, particles, a generated sound and touches turned into mouse and pinch messages on one 1280 × 720
// screen. Of the game it knows only that converter.
engine::SceneDefinition MakeGalleryScene();

}  // namespace sarvoli::app
