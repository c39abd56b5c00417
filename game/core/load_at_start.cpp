#include "game/core/load_at_start.h"

#include "game/core/constants.h"
#include "game/core/level_manager.h"
#include "game/core/progress_manager.h"

namespace sarvoli {

void LoadAtStart::Start() {
    StartCoroutine(LoadThenOpenTitle());
}

engine::Routine LoadAtStart::LoadThenOpenTitle() {
    co_await engine::WaitForEndOfFrame();
    progress_->LoadData();
    levels_->StartCoroutine(levels_->ChangeLevelAsync(std::string(Constants::TitleScreen)));
}

}  // namespace sarvoli
