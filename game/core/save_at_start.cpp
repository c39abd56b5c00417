#include "game/core/save_at_start.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/core/constants.h"
#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {

void SaveAtStart::Start() {
    SessionOf(world()).Save(SavePoint::SceneOpened);
    // The active scene is the persistent one in the normal flow, so this shows the notice manager.
    if (NoticeManager* notices = SessionOf(world()).notices.Get()) {
        const engine::Scene* active = world().ActiveScene();
        notices->gameObject().SetActive(!(active && active->Name() == Constants::GamePlay));
    }
}

}  // namespace sarvoli
