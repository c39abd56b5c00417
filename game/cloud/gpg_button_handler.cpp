/*
 * Passes the menu buttons' clicks to the cloud-save component found beside the progress store at
 * start. The component is held weakly, so without it a click does nothing. Sign-in finishes after
 * the click returns, so the buttons poll its state each frame instead of waiting for an answer.
 */
#include "game/cloud/gpg_button_handler.h"

#include "engine/core/game_object.h"
#include "game/cloud/cloud_save.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {

void GPGButtonHandler::Start() {
    if (ProgressManager* store = SessionOf(world()).ChangeProgress()) {
        gpgServices = store->gameObject().GetComponent<CloudSave>();
    }
}

void GPGButtonHandler::Update() {
    const bool signedIn = gpgServices && gpgServices->GoogleLoggedIn();
    // SetActive runs only on a mismatch: once signed in, a sign-in button still active is hidden,
    // and later frames leave it alone. Without the component the player counts as signed out.
    if (engine::GameObject* button = signInButton.Get(); button && button->ActiveSelf() == signedIn) {
        button->SetActive(!signedIn);
    }
    if (engine::GameObject* button = signOutButton.Get(); button && button->ActiveSelf() != signedIn) {
        button->SetActive(signedIn);
    }
}

void GPGButtonHandler::LoadCloudData() {
    CloudSave* cloud = gpgServices.Get();
    if (!cloud) {
        return;
    }
    // Not signed in, the load itself says so; there is nothing to compare yet.
    if (!cloud->PlatformSignedIn()) {
        cloud->LoadCloud();
        return;
    }
    cloud->AskBeforeApplying(loadMessage);
}

void GPGButtonHandler::ShowAchievement() {
    if (CloudSave* cloud = gpgServices.Get()) {
        cloud->ShowAchievement();
    }
}

void GPGButtonHandler::GoogleSignIn() {
    if (CloudSave* cloud = gpgServices.Get()) {
        cloud->ConnectToGoogle();
    }
}

void GPGButtonHandler::GoogleSignOut() {
    if (CloudSave* cloud = gpgServices.Get()) {
        cloud->SignOut();
    }
}

void GPGButtonHandler::SelectSavedGame() {
    if (CloudSave* cloud = gpgServices.Get()) {
        cloud->ShowSelectUI();
    }
}

}  // namespace sarvoli
