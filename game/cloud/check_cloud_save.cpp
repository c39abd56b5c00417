#include "game/cloud/check_cloud_save.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/cloud/cloud_save.h"
#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {

void CheckCloudSave::Start() {
    if (heldBy) {
        StartCoroutine(RunFlowOnceFree());
    } else {
        RunFlow();
    }
}

engine::Routine CheckCloudSave::RunFlowOnceFree() {
    // The screen's question comes up when its scene is announced, which is after this first frame's
    // starts: look from the next frame on.
    co_await engine::NextFrame();
    co_await engine::WaitUntil([this] { return !heldBy(); });
    RunFlow();
}

void CheckCloudSave::RunFlow() {
    ProgressManager* store = SessionOf(world()).ChangeProgress();
    if (!store) {
        return;
    }
    googlePlayGames = store->gameObject().GetComponent<CloudSave>();
    CloudSave* cloud = googlePlayGames.Get();
    // A device without the games service has no cloud copy to offer and nobody to sign in.
    if (!cloud || !cloud->ServiceAvailable()) {
        return;
    }
    if (!store->LocalSaveExists()) {
        if (cloud->PlatformSignedIn()) {
            cloud->CheckCloudData();
            engine::log::Info("Local save not found, checking cloud data");
            return;
        }
        if (!store->googlePrefLogged && !store->menuTutsDone) {
            AskToConnect();
            return;
        }
    }
    if (store->googlePrefLogged) {
        cloud->ConnectToGoogle();
        engine::log::Info("Google preferred login");
    }
}

void CheckCloudSave::AskToConnect() {
    NoticeManager* notices = SessionOf(world()).notices.Get();
    if (!notices) {
        return;
    }
    notices->ShowDialog(
        Localized(SessionOf(world()), kConnectQuestion),
        [self = engine::WeakRef<CheckCloudSave>(this)] {
            if (self) {
                self->ConnectAndCheck();
            }
        },
        {}, notices->Yes(), notices->No());
}

void CheckCloudSave::ConnectAndCheck() {
    CloudSave* cloud = googlePlayGames.Get();
    if (!cloud) {
        return;
    }
    cloud->ConnectToGoogle();
    engine::log::Info("First time, logging in and checking cloud save");
    StartCoroutine(CheckWhenSignedIn());
}

bool CheckCloudSave::SignInOver() const {
    const CloudSave* cloud = googlePlayGames.Get();
    return !cloud || cloud->GoogleLoggedIn() || !cloud->SignInRunning();
}

engine::Routine CheckCloudSave::CheckWhenSignedIn() {
    waiting_ = true;
    // The sign-in either succeeds or is answered otherwise; either way the wait is over. (Only `this` is
    // captured: g++ 12 may destroy a co_await operand's captures twice.)
    co_await engine::WaitUntil([this] { return SignInOver(); });
    waiting_ = false;
    CloudSave* cloud = googlePlayGames.Get();
    if (!cloud) {
        co_return;
    }
    if (cloud->GoogleLoggedIn()) {
        cloud->CheckCloudData();
    } else if (engine::GameObject* help = signInHelp.Get()) {
        help->SetActive(true);
    }
}

}  // namespace sarvoli
