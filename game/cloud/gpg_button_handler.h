#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "game/core/localized_text.h"

namespace sarvoli {

class CloudSave;

// The menu's games-service buttons: sign in and out, load the cloud copy (after a question that states
// both copies), the achievements screen and the saved-game chooser. The sign-in and sign-out buttons take
// turns, by whether the player is signed in.
class GPGButtonHandler : public engine::Component {
  public:
    engine::WeakRef<CloudSave> gpgServices;  // the progress store's, taken on the first frame
    LocalizedText loadMessage = {"Data yang lama akan ditimpa?", "Overwrite current save game?"};
    engine::WeakRef<engine::GameObject> signInButton;
    engine::WeakRef<engine::GameObject> signOutButton;

    void LoadCloudData();
    void ShowAchievement();
    void GoogleSignIn();
    void GoogleSignOut();
    void SelectSavedGame();

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace sarvoli
