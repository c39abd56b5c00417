#pragma once

#include "engine/core/game_object.h"
#include "game/core/notice_manager.h"
#include "game/core/screen_texts.h"

namespace sarvoli {

// Builds the message panel, the question dialog and the pause screen under `canvas` and returns the
// wiring the notice manager needs. The panels start hidden.
NoticeManager::Wiring BuildNoticePanels(engine::GameObject& canvas, const ScreenTexts& texts);

}  // namespace sarvoli
