#pragma once

#include "game/core/level_manager.h"
#include "game/session/session.h"
#include "game/shop/upgrade_manager.h"

namespace sarvoli {

// A shop panel hears the scheduler's progress and completions and the scene changes through its
// OnUpgradeProgress, OnUpgradeComplete and OnSceneChanged handlers; it starts listening on its first frame
// and stops when it is destroyed.
template <class Panel>
void ListenToShop(Panel* panel) {
    if (UpgradeManager* scheduler = UpgradeManager::Instance) {
        scheduler->OnUpgradeProgress.Subscribe(panel, &Panel::OnUpgradeProgress);
        scheduler->OnUpgradeComplete.Subscribe(panel, &Panel::OnUpgradeComplete);
    }
    if (LevelManager* levels = SceneChanger(SessionOf(panel->world()))) {
        levels->OnChangeScene.Subscribe(panel, &Panel::OnSceneChanged);
    }
}

template <class Panel>
void StopListeningToShop(Panel* panel) {
    if (UpgradeManager* scheduler = UpgradeManager::Instance) {
        scheduler->OnUpgradeProgress.Unsubscribe(panel, &Panel::OnUpgradeProgress);
        scheduler->OnUpgradeComplete.Unsubscribe(panel, &Panel::OnUpgradeComplete);
    }
    if (LevelManager* levels = SceneChanger(SessionOf(panel->world()))) {
        levels->OnChangeScene.Unsubscribe(panel, &Panel::OnSceneChanged);
    }
}

}  // namespace sarvoli
