/*
 * Keeps a menu button in step with the stored bonus tokens and turns a press into a change of
 * scene. Update compares the button with the token count on every frame, while PlayBonusLevel
 * checks the count again itself before it spends. Both read opening_, which ties the frame check
 * to the press.
 */
#include "game/minigames/play_bonus_stage.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/core/language.h"
#include "game/core/level_manager.h"
#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"
#include "game/shop/button_disabler.h"

namespace sarvoli {

void PlayBonusStage::Start() {
    noticeManager = SessionOf(world()).notices.Get();
    buttonDisabler = gameObject().GetComponent<ButtonDisabler>();
    thisButton = gameObject().GetComponent<engine::Button>();
}

void PlayBonusStage::Update() {
    const ProgressManager* store = SessionOf(world()).Progress();
    engine::Button* button = thisButton.Get();
    ButtonDisabler* disabler = buttonDisabler.Get();
    if (store == nullptr || button == nullptr || disabler == nullptr) {
        return;
    }
    // With 1 token the button is usable; with 0, or once opening_ is set, it is not.
    const bool usable = store->BonusToken > 0 && !opening_;
    if (button->Interactable() != usable) {
        disabler->Enable(usable);
    }
}

void PlayBonusStage::PlayBonusLevel() {
    ProgressManager* store = SessionOf(world()).ChangeProgress();
    if (store == nullptr || opening_) {
        return;
    }
    if (store->BonusToken <= 0) {
        if (NoticeManager* notices = noticeManager.Get(); notices && SessionOf(world()).texts.Get()) {
            notices->ShowMessage(
                Localized(SessionOf(world()), SessionOf(world()).texts.Get()->notEnoughBonusToken));
        }
        return;
    }
    store->BonusToken -= 1;
    // Nothing here clears the flag, so one component spends at most one token.
    opening_ = true;
    FollowFlow(SessionOf(world()), FlowEvent::PlayBonusStage);
}

}  // namespace sarvoli
