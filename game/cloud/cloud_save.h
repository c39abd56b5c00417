#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "game/core/localized_text.h"
#include "game/model/saved_data.h"
#include "game/session/session.h"
#include "platform/playgames/games_service.h"
#include "platform/playgames/i_cloud_save.h"

namespace sarvoli {

// The client of the games service, on the progress store's object: signs in and out, writes the save
// record to the saved game "MirotCloudData" at every save point while signed in, reads it back on
// request, and opens the service's own screens for achievements and saved-game selection.
//
// The saved game holds one save record in the local file's encoding; its metadata carries the played time
// (seconds) and "Saved at: <local date-time> Money: <money> k". Every open reads from the network only and
// lets the service resolve conflicting versions by the longest played time.
//
// A write never replaces a cloud copy played longer than this device's progress (another device's newer
// progress). A damaged cloud copy (one that does not decode, holds no progress or states a played time no
// one can have played) takes no part in that comparison and is never offered nor applied: the player is
// told once that it will be replaced, this device's progress stays, and the next save point writes over
// it. Before a cloud copy replaces the progress by the player's answer, the question states both copies'
// levels finished, played time and money.
class CloudSave : public engine::Component, public platform::ICloudSave {
  public:
    struct Texts {
        LocalizedText damaged;  // the cloud copy is damaged and will be replaced
        // "{cloudLevel}", "{cloudMinutes}", "{cloudMoney}", "{localLevel}", "{localMinutes}", "{localMoney}"
        LocalizedText comparison;
    };

    CloudSave(std::shared_ptr<platform::IGamesService> service, Texts texts);

    bool isSaving = false;    // the open request last started is a write
    bool isChecking = false;  // the open request last started asks the player before applying
    std::string savename = "MirotCloudData";

    // True only after a successful sign-in through this component in this run.
    bool GoogleLoggedIn() const override { return googleLoggedIn_; }
    // Whether this device has the games service.
    bool ServiceAvailable() const { return service_->Available(); }
    // Whether the service itself reports a player signed in.
    bool PlatformSignedIn() const { return service_->IsAuthenticated(); }
    // Starts the interactive sign-in unless the service reports the player signed in; gives what is known
    // now, which is false while the sign-in runs.
    bool ConnectToGoogle();
    void SignOut();
    void SaveCloud() override;
    void LoadCloud() override;
    // Reads the cloud copy and asks the player whether to continue from it.
    void CheckCloudData();
    // Reads the cloud copy and asks `question` (with both copies stated); "Yes" applies the copy shown.
    void AskBeforeApplying(const LocalizedText& question);
    void ShowAchievement();
    void ShowSelectUI();
    // Finishes every request still waiting for the service, a cloud write included.
    void Flush();

    // Whether a sign-in this component started is still waiting for its answer, and how the last one ended.
    bool SignInRunning() const { return signInRunning_; }
    std::optional<bool> LastSignInResult() const { return lastSignIn_; }

    // The service achievement reports go to, made the active one by the first frame of a CloudSave; null
    // before and after.
    static platform::IGamesService* ActivePlatform(const Session& session) {
        return session.gamesService.Get();
    }

  protected:
    void Start() override;
    void OnDestroy() override;
    // After the store's own quit save (this component comes after it on their object).
    void OnApplicationQuit() override { Flush(); }

  private:
    enum class Flow { Write, Read, Ask };

    void Open(Flow flow, LocalizedText question = {});
    void OnSavedGameOpened(Flow flow, const LocalizedText& question, platform::SavedGameStatus status,
                           const platform::SavedGameMetadata& game);
    void Write(const platform::SavedGameMetadata& game);
    // The cloud copy claims more play than this device: it stays when it is a usable record.
    void WriteUnlessPlayedLonger(const platform::SavedGameMetadata& game, platform::SavedGameStatus status,
                                 std::span<const std::uint8_t> bytes);
    void Commit(const platform::SavedGameMetadata& game);
    void OnLoadResult(const platform::SavedGameMetadata& game, platform::SavedGameStatus status,
                      std::span<const std::uint8_t> bytes);
    void OnAskResult(const LocalizedText& question, const platform::SavedGameMetadata& game,
                     platform::SavedGameStatus status, std::span<const std::uint8_t> bytes);
    void OnSignIn(bool response);
    // The usable record of the copy, or nothing after telling the player that the copy is damaged.
    std::optional<SavedData> UsableOrTell(const platform::SavedGameMetadata& game,
                                          std::span<const std::uint8_t> bytes);
    // A save point tells about a damaged version only once; a request of the player's always answers.
    void TellDamaged(const platform::SavedGameMetadata& game, std::string_view problem, bool asked);
    void Apply(SavedData record);
    std::string Comparison(const SavedData& cloud) const;
    std::string Description() const;

    std::shared_ptr<platform::IGamesService> service_;
    Texts texts_;
    bool googleLoggedIn_ = false;
    bool signInRunning_ = false;
    std::string toldDamagedVersion_;
    std::optional<bool> lastSignIn_;
};

}  // namespace sarvoli
