/*
 * Start hides the panel, then may show it again after a random draw. CheckToken takes one of two
 * ways: it spends a token and sends the level manager a flow event, or it opens a dialog whose
 * answers arrive later as callbacks. The progress store is asked for on each use, while the ad
 * script and the level manager are looked up in Start and kept as weak references.
 */
#include "game/minigames/bonus_stage_notif.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/ads/bonus_ads.h"
#include "game/core/level_manager.h"
#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {

void BonusStageNotif::Start() {
    bonusAdsScript = world().FindObjectOfType<BonusAds>();
    if (const ProgressManager* store = SessionOf(world()).Progress()) {
        levelManager = store->LevelManager();
    }
    HidePanel();
    if (OfferDue() && world().random().Value() > kShowAbove) {
        if (engine::GameObject* panel = bonusStagePanel.Get()) {
            panel->SetActive(true);
        }
    }
}

bool BonusStageNotif::OfferDue() const {
    const ProgressManager* store = SessionOf(world()).Progress();
    // Without a progress store no offer is due; at exactly nextAdTime the wait still counts as
    // running.
    return store != nullptr && store->menuTutsDone && world().clock().Now() > store->nextAdTime;
}

void BonusStageNotif::HidePanel() {
    if (engine::GameObject* panel = bonusStagePanel.Get()) {
        panel->SetActive(false);
    }
}

void BonusStageNotif::CheckToken() {
    ProgressManager* store = SessionOf(world()).ChangeProgress();
    // opening_ is not set back once a token is spent, so a second tap while the scene changes
    // cannot take another: with 2 tokens a double tap leaves 1.
    if (store == nullptr || opening_) {
        return;
    }
    if (store->BonusToken > 0) {
        store->BonusToken -= 1;
        opening_ = true;
        if (LevelManager* scenes = levelManager.Get()) {
            scenes->Follow(FlowEvent::PlayBonusStage);
        }
        return;
    }
    NoticeManager* notices = SessionOf(world()).notices.Get();
    if (notices == nullptr) {
        return;
    }
    // The dialog can outlast this component, so its callbacks hold a weak reference and do nothing
    // once the component is gone.
    const engine::WeakRef<BonusStageNotif> self(this);
    notices->ShowDialog(
        Localized(SessionOf(world()), messageAsk),
        [self] {
            if (self && self->bonusAdsScript) {
                self->bonusAdsScript->ShowRewardedAdBonusStage();
            }
        },
        [self] {
            if (self) {
                self->HidePanel();
            }
        },
        notices->Yes(), notices->No());
}

}  // namespace sarvoli
