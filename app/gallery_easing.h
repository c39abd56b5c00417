#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace sarvoli::app::gallery {

// The right panel: every easing curve of the tween module, each as a faint plot with a dot tracing it.
void BuildEasingPanel(engine::Scene& scene, engine::GameObject* canvas);

}  // namespace sarvoli::app::gallery
