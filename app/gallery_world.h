#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace sarvoli::app::gallery {

// The middle of the screen, in the world behind the interface: the camera, a row of emoji, one sprite of
// each shape kind, a text sprite, a generated picture, a wheel of pie segments that spins and comes to rest
// (returned, so a button can spin it again) and a fountain of confetti.
engine::GameObject* BuildWorld(engine::Scene& scene);

}  // namespace sarvoli::app::gallery
