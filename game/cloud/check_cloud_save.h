#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/core/routine.h"
#include "game/core/localized_text.h"

namespace sarvoli {

class CloudSave;

// The first-start flow, on the first frame of its scene. A new install (no local save) whose player is
// signed in is offered the cloud copy; a new player who never chose the games service is asked whether to
// sign in and look for one; a player who signed in before is signed in again. The wait for a sign-in ends
// with the scene, and after a failed sign-in, when `signInHelp` (a hidden object with a
// SignInFailedMessage) is shown. A screen that asks a question of its own first gives `heldBy`: the flow then
// starts once that question is gone, so that one question shows at a time.
class CheckCloudSave : public engine::Component {
  public:
    static inline const LocalizedText kConnectQuestion = {
        "Apakah anda ingin terhubung ke Google Play Games dan memeriksa data simpanan di cloud?",
        "Do you want to connect to Google Play Games and check for cloud save data?"};

    engine::WeakRef<CloudSave> googlePlayGames;  // the progress store's, taken on the first frame
    engine::WeakRef<engine::GameObject> signInHelp;
    // True while the screen's own question is up; unset, the flow runs on the first frame.
    std::function<bool()> heldBy;

    // Whether the routine that waits for the sign-in is still running.
    bool Waiting() const { return waiting_; }

  protected:
    void Start() override;
    void OnDisable() override { waiting_ = false; }

  private:
    void RunFlow();
    engine::Routine RunFlowOnceFree();
    void AskToConnect();
    void ConnectAndCheck();
    bool SignInOver() const;
    engine::Routine CheckWhenSignedIn();

    bool waiting_ = false;
};

}  // namespace sarvoli
