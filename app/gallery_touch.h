#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace sarvoli::app::gallery {

// Touches as mouse and pinch messages: the touch-to-mouse converter and a dumpling in the world that
// follows a drag and scales with a pinch (or the mouse wheel), with its caption on `canvas`.
void BuildTouchToy(engine::Scene& scene, engine::GameObject* canvas);

}  // namespace sarvoli::app::gallery
