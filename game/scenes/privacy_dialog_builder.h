#pragma once

#include "engine/core/scene.h"
#include "game/core/screen_texts.h"

namespace sarvoli {

// The title screen's privacy question on a layer of its own over the title, hidden until it is shown.
void BuildPrivacyDialog(engine::Scene& scene, const ScreenTexts& texts);

}  // namespace sarvoli
