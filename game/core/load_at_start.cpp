/*
 * Waits for the end of the frame, loads the save, runs the optional hook and only then opens the
 * first scene, which therefore starts with the save applied.
 */
#include "game/core/load_at_start.h"

#include "game/core/level_manager.h"
#include "game/core/progress_manager.h"

namespace sarvoli {

void LoadAtStart::Start() {
    StartCoroutine(LoadThenOpenFirstScene());
}

engine::Routine LoadAtStart::LoadThenOpenFirstScene() {
    co_await engine::WaitForEndOfFrame();
    progress_->LoadData();
    if (beforeOpening_) {
        beforeOpening_(*progress_);
    }
    levels_->StartCoroutine(levels_->ChangeLevelAsync(firstScene_));
}

}  // namespace sarvoli
