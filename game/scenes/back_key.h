#pragma once

#include <functional>

#include "engine/core/game_object.h"
#include "game/core/level_manager.h"
#include "game/core/screen_texts.h"
#include "game/scenes/build_list.h"

namespace sarvoli {

// The back-button handler on the persistent scene's services, with the run's notification service for
// the reminder. It goes right after the scene changer, before anything else hears a scene change.
void AddBackButtonHandler(engine::GameObject& services, LevelManager& levels, const ScreenTexts& texts,
                          const SceneOptions& options);

// A pause button at the top right of a mini-game's canvas ("PauseButton"), the same pause as the back
// key's there: the pause screen, whose resume button ends it, and a stopped game clock.
void AddPauseButton(engine::GameObject& canvas);

// The back key closes `panel` while it is the topmost open panel; `action` runs first.
void CloseOnBackKey(engine::GameObject& panel, std::function<void()> action = {});

}  // namespace sarvoli
