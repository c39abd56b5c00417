#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace sarvoli::app::gallery {

// The left panel: buttons (one that plays a generated chime through `speaker`'s AudioSource, one
// disabled), a wrapping text with emoji inline, a slider for the chime's volume, animated horizontal and
// radial fills, and a scroll view with a grid of emoji buttons.
void BuildWidgetsPanel(engine::Scene& scene, engine::GameObject* canvas, engine::GameObject* speaker);

}  // namespace sarvoli::app::gallery
