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
    // A designer's tools may open another screen first; the flow then goes on from there.
    if (firstScene_ == SceneOf(Screen::Title)) {
        levels_->Follow(FlowEvent::SaveLoaded);
    } else {
        levels_->ChangeLevel(firstScene_);
    }
}

}  // namespace sarvoli
