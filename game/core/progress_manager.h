#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/life_token.h"
#include "engine/core/routine.h"
#include "engine/core/time_span.h"
#include "game/core/catalogue.h"
#include "game/core/level_difficulty.h"
#include "game/core/message_texts.h"
#include "game/core/remote_config_source.h"
#include "game/model/player_progress.h"
#include "game/model/remote_config.h"
#include "game/model/saved_data.h"
#include "game/session/session.h"
#include "platform/playgames/i_cloud_save.h"

namespace sarvoli {

class LevelManager;

// Everything the player owns and has achieved (the player's progress, the model's PlayerProgress, beside
// the item catalogue whose records carry each item's own progress) and the level about to be played. One
// instance lives in the persistent scene for the whole run and holds the session's progress: screens read
// it through `Session::Progress`, and what changes it goes through `Session::ChangeProgress`. It refills
// lives as local time passes, hands the remote configuration on to the ads manager, asks for the privacy
// dialog on the title screen until it has been answered, and copies itself into and out of the save record.
class ProgressManager : public engine::Component, public PlayerProgress {
  public:
    // Scene references. An empty one is looked up when the component is created.
    struct Wiring {
        sarvoli::LevelManager* levelManager = nullptr;
        RemoteConfigSource* remoteVarLoader = nullptr;  // empty: the one on the store's own object, if any
    };

    static constexpr std::string_view kSaveFileName = "savedata.dat";

    explicit ProgressManager(Catalogue catalogue) : ProgressManager(std::move(catalogue), Wiring{}) {}
    ProgressManager(Catalogue catalogue, Wiring wiring);
    ~ProgressManager() override;

    BowlData bowlData;
    std::vector<Toppings> toppings;  // in item order
    // The cloud-save component of the same object, taken when this component is created; null while the
    // game has none, which counts as "not signed in". It lives on the same object, so it dies with us.
    platform::ICloudSave* cloudSave = nullptr;
    LevelDifficulty levelDiff;
    // The record last built by StoreProgress or last loaded; empty before either.
    std::optional<SavedData> savedData;
    bool debugMode = false;  // mirrors the engine's debug mode: developer lines are written only then

    // Raised when a save record has been applied.
    engine::Event<> OnLoad;
    // Raised when the run's remote configuration has arrived.
    engine::Event<const RemoteConfig&> OnConfigReady;

    sarvoli::LevelManager* LevelManager() const { return levelManager_.Get(); }
    float TotalTimePlayed() const { return totalTimePlayed; }  // seconds
    const std::optional<RemoteConfig>& RemoteConfigValue() const { return _remoteConfigValue; }

    // The first catalogue record whose name is exactly `name`, or null.
    Toppings* GetTopping(std::string_view name);
    Toppings* GetTopping(Topping name);
    const Toppings* GetTopping(std::string_view name) const;
    const Toppings* GetTopping(Topping name) const;

    // nextAdTime = now + the configuration's NextAdsTimer minutes; the ads manager calls it after a
    // rewarded video paid out.
    void IncreaseAdsTimer();
    // Starts a refill period when none is running: if nextLivesAdd has passed, it becomes now + one period.
    void SetNextLivesAdd();

    // Builds a fresh save record from the store into `savedData`; the played time grows by the seconds
    // since the previous store (the first one: since the store was made).
    void StoreProgress();
    // Applies `savedData` to the store and raises OnLoad; does nothing while there is no record.
    void GrabProgress();

    // The session's save writer (every save point goes through `Session::Save`): StoreProgress, SaveLocal,
    // and the cloud copy while signed in. When the
    // file cannot be written the player is told once, and told again only after a save has worked since.
    void SaveData();
    // Writes `savedData` to the save file. A failure is logged and the previous file kept.
    bool SaveLocal();
    // The record of the save file; nothing when there is none or it is unusable (it is then kept beside
    // the save, a warning is logged and the player is told once).
    std::optional<SavedData> LoadLocal();
    // Loads the save file into `savedData` and applies it when there was one. Until it has run, losing
    // focus and quitting save nothing, so a start-up cut short never replaces the player's file. Stored
    // settings that the engine found damaged (and kept aside) are told to the player here too, once.
    void LoadData();
    // Asks the cloud save for its record (applied when it arrives) and re-applies `savedData` at once; when
    // not signed in only tells the player so.
    void LoadFromCloud();
    void DeleteSave();

    // The persistent data folder + "/savedata.dat".
    std::filesystem::path SavePath() const;
    bool LocalSaveExists() const;
    // An unreadable save file was set aside and the player has not been told yet (no notice manager or no
    // texts so far); told as soon as both exist.
    bool SaveCorruptionNoticePending() const { return Pending(&MessageTexts::saveCorrupted); }

    // The remote configuration loader's OnRemoteVarLoaded handler: the loader announces once per run the
    // downloaded configuration or its built-in default. Keeps it, hands its AdsOrder to the ads initialiser
    // and raises OnConfigReady.
    void OnConfigLoaded(const RemoteConfig& config);
    // Seam for the ads manager: what "InitializeAds(order)" does. Until one is set the order is kept only.
    void SetAdsInitializer(std::function<void(const std::vector<AdsProvider>&)> initializeAds);
    // Seam for the privacy dialog: how to show it. Called on entering the title screen while the stored
    // setting "PrivacyPref" is not 1.
    void SetPrivacyDialogActivator(std::function<void()> activatePrivacyDialog);
    // The scene changer's OnChangeScene handler.
    void OnSceneChanged(const std::string& sceneName);

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // Two save points beyond the scenes' own: a game that loses focus may be killed in the background
    // without another word, and a closed window ends the run. Either way a level just finished would
    // otherwise be lost.
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

  private:
    using MessageField = LocalizedText MessageTexts::*;

    void RefillLives();
    // `field` of the message table in the store's language, or null before the table exists.
    const std::string* Message(MessageField field) const;
    // Shows the message as a pooled notice (it waits out a level), now or as soon as the notice manager
    // and the texts exist; the same message is never queued twice.
    void TellPlayer(MessageField field);
    void TellPendingNotices();
    // A run kept off the player's data folder (it cannot be read or written) tells the player it saves
    // nothing.
    void TellFolderProblem();
    bool Pending(MessageField field) const;
    // Values of a loaded record the game cannot play with are changed before it is applied.
    void MakePlayable(SavedData& record) const;
    engine::Routine SaveAfterThisFrame(SavePoint point);
    // The wait between rewarded videos: the configuration's, or its default before it has arrived.
    engine::TimeSpan AdWait() const;
    void Unpublish();

    float totalTimePlayed = 0;  // seconds
    double storedAt_ = 0;       // the engine's unscaled time of the previous store, or of this one's creation
    std::optional<RemoteConfig> _remoteConfigValue;
    engine::WeakRef<sarvoli::LevelManager> levelManager_;
    engine::WeakRef<RemoteConfigSource> remoteVarLoader_;
    std::function<void(const std::vector<AdsProvider>&)> initializeAds_;
    std::function<void()> activatePrivacyDialog_;
    std::vector<MessageField> pendingNotices_;
    bool progressLoaded_ = false;
    bool toldSaveFailed_ = false;
};

}  // namespace sarvoli
