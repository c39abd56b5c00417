/*
 * Signs the player in and out of the games service and moves the progress record between the store
 * and one cloud saved game. Saving, loading and asking all go through Open, which carries the flow
 * along to OnSavedGameOpened. A write is decided in Write, after a download where the metadata
 * does not settle it, and ends in Commit. A load or a question reads the bytes, has them judged
 * and ends in Apply, the question only after a "Yes". Answers come by callback, so the handlers
 * look the store up again instead of keeping a pointer to it.
 */
#include "game/cloud/cloud_save.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/life_token.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/cloud/cloud_copy.h"
#include "game/core/language.h"
#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/core/save_codec.h"
#include "game/model/cloud_write.h"
#include "game/session/session.h"

namespace sarvoli {

namespace {

const LocalizedText kSignedOut = {"Anda telah log-out, anda dapat log-in kembali melalui menu google play",
                                  "You have logged out, you can log-in back through the google play menu"};
const LocalizedText kLoginFirst = {"Mohon login terlebih dahulu", "Please login first"};
const LocalizedText kChooserTitle = {"Pilih Progress Tersimpan", "Select Saved Game"};
const LocalizedText kContinueFromCloud = {"Apakah anda ingin melanjutkan progress dari profil anda?",
                                          "Do you want to continue your progress from cloud save?"};
constexpr int kChooserMaxDisplayed = 5;

// Does nothing when the session has no notice manager, so callers need not check for one.
void Tell(const Session& session, const std::string& text) {
    if (NoticeManager* notices = session.notices.Get()) {
        notices->ShowMessage(text);
    }
}

const std::string& InLanguage(const Session& session, const LocalizedText& text) {
    return Localized(session, text);
}

// The search goes on after the inserted text, so a value that happens to contain `from` is not
// replaced again. `from` must not be empty: an empty pattern matches at every position and the
// loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// What the question calls "level": the levels finished, one fewer than the highest playable one.
std::string LevelsFinished(int levelFinished) {
    // A value of 8 shows as 7, and both 1 and 0 show as 0 instead of a negative count.
    return std::to_string(std::max(0, levelFinished - 1));
}

// Whole minutes, rounded down: 125 s gives 2, 59 s gives 0, and a negative time also gives 0.
std::string Minutes(double seconds) {
    return std::to_string(static_cast<long long>(std::max(0.0, std::floor(seconds / 60))));
}

}  // namespace

// The methods here call `service_` without a null check, so the service passed in has to exist.
CloudSave::CloudSave(std::shared_ptr<platform::IGamesService> service, Texts texts)
    : service_(std::move(service)), texts_(std::move(texts)) {}

void CloudSave::Start() {
    googleLoggedIn_ = false;
    engine::log::Info("Games service: initialised with saved games enabled");
    SessionOf(world()).gamesService.Attach(service_.get());
}

// The session was handed a raw pointer in Start; it has to be detached before this component lets
// go of its share of the service.
void CloudSave::OnDestroy() {
    SessionOf(world()).gamesService.Detach(service_.get());
}

// Signing in is asynchronous: the result tells only whether the player is authenticated right now,
// and false may mean that the answer is still to come. While a sign-in is running, another call
// starts no second one.
bool CloudSave::ConnectToGoogle() {
    if (!service_->IsAuthenticated() && !signInRunning_) {
        // Set before the call, because the service may answer at once: OnSignIn clears the flag,
        // and setting it afterwards would leave it raised and block later sign-ins.
        signInRunning_ = true;
        service_->Authenticate([self = engine::WeakRef<CloudSave>(this)](bool response) {
            if (self) {
                self->OnSignIn(response);
            }
        });
    }
    return service_->IsAuthenticated();
}

void CloudSave::OnSignIn(bool response) {
    signInRunning_ = false;
    lastSignIn_ = response;
    googleLoggedIn_ = response;
    if (ProgressManager* store = SessionOf(world()).ChangeProgress()) {
        // A refused sign-in clears the preference too, so CheckCloudSave does not sign in by
        // itself at the next start; the player has to connect again.
        store->googlePrefLogged = response;
    }
    if (const Language* texts = SessionOf(world()).texts.Get()) {
        Tell(SessionOf(world()), InLanguage(SessionOf(world()), response ? texts->googleSignInSuccess
                                                                         : texts->googleSignInError));
    }
}

void CloudSave::SignOut() {
    service_->SignOut();
    if (ProgressManager* store = SessionOf(world()).ChangeProgress()) {
        // Without this the next run of CheckCloudSave would sign the player straight back in.
        store->googlePrefLogged = false;
    }
    googleLoggedIn_ = false;
    Tell(SessionOf(world()), InLanguage(SessionOf(world()), kSignedOut));
}

// Unlike LoadCloud this does not ask for a login: the open is simply requested, and if it fails
// the write ends in OnSavedGameOpened without a message to the player.
void CloudSave::SaveCloud() {
    isSaving = true;
    Open(Flow::Write);
}

void CloudSave::LoadCloud() {
    if (!service_->IsAuthenticated()) {
        Tell(SessionOf(world()), InLanguage(SessionOf(world()), kLoginFirst));
        return;
    }
    isSaving = false;
    isChecking = false;
    Open(Flow::Read);
}

void CloudSave::CheckCloudData() {
    AskBeforeApplying(kContinueFromCloud);
}

// Takes the same route as a load up to the downloaded bytes, then shows a dialog instead of
// applying them.
void CloudSave::AskBeforeApplying(const LocalizedText& question) {
    isSaving = false;
    isChecking = true;
    Open(Flow::Ask, question);
}

// Only the Ask flow uses `question`. Conflicts are to be settled by the longest played time, which
// is why Commit sends the played time along with the record.
void CloudSave::Open(Flow flow, LocalizedText question) {
    // Each request keeps its own flow: a write asked while a read is waiting for its open must not turn
    // that read into a write (nor a write into a load of an older copy).
    service_->OpenSavedGame(savename, platform::DataSource::ReadNetworkOnly,
                            platform::ConflictResolution::UseLongestPlaytime,
                            [self = engine::WeakRef<CloudSave>(this), flow, question = std::move(question)](
                                platform::SavedGameStatus status, const platform::SavedGameMetadata& game) {
                                if (self) {
                                    self->OnSavedGameOpened(flow, question, status, game);
                                }
                            });
}

void CloudSave::OnSavedGameOpened(Flow flow, const LocalizedText& question, platform::SavedGameStatus status,
                                  const platform::SavedGameMetadata& game) {
    if (status != platform::SavedGameStatus::Success) {
        return;
    }
    // A write goes on even when the saved game has no version yet, which is how the first cloud
    // copy comes about; the empty-version test below concerns only the flows that read.
    if (flow == Flow::Write) {
        Write(game);
        return;
    }
    // A saved game nothing was ever written to is no cloud copy: there is nothing to offer or to load.
    if (game.version.empty()) {
        engine::log::Info("No cloud copy of {} yet", savename);
        return;
    }
    // The callback may run after this function has returned, so it holds its own copies of `game`
    // and `question` and not the references passed in.
    const engine::WeakRef<CloudSave> self(this);
    service_->ReadSavedGame(game, [self, flow, question, game](platform::SavedGameStatus readStatus,
                                                               const std::vector<std::uint8_t>& bytes) {
        if (!self) {
            return;
        }
        if (flow == Flow::Ask) {
            self->OnAskResult(question, game, readStatus, bytes);
        } else {
            self->OnLoadResult(game, readStatus, bytes);
        }
    });
}

// The month comes before the day and both are padded, so the ninth of March reads 03/09. Without a
// store the money shows as 0.
std::string CloudSave::Description() const {
    const engine::DateTime now = world().clock().Now();
    const ProgressManager* store = SessionOf(world()).Progress();
    return fmt::format("Saved at: {:02}/{:02}/{:04} {:02}:{:02}:{:02} Money: {} k", now.Month(), now.Day(),
                       now.Year(), now.Hour(), now.Minute(), now.Second(), store ? store->money : 0);
}

void CloudSave::Write(const platform::SavedGameMetadata& game) {
    const ProgressManager* store = SessionOf(world()).Progress();
    if (!store) {
        return;
    }
    // The choice is made from the metadata: whether a version exists, its played time and the time
    // played here. Only ReadFirst pays for a download, and WriteUnlessPlayedLonger then has the
    // last word.
    switch (ChooseCloudWrite({!game.version.empty(), game.playedSeconds}, store->TotalTimePlayed())) {
        case CloudWrite::Write:
            Commit(game);
            return;
        case CloudWrite::WriteOverDamaged:
            // The player is told before the commit, while `game` still names the damaged version.
            // The last argument is false because a save point, not the player's request to load,
            // came upon it.
            TellDamaged(game, PlayedTimeProblem(game.playedSeconds).value_or(""), false);
            Commit(game);
            return;
        case CloudWrite::Keep:
            return;
        case CloudWrite::ReadFirst:
            break;
    }
    service_->ReadSavedGame(
        game, [self = engine::WeakRef<CloudSave>(this), game](platform::SavedGameStatus status,
                                                              const std::vector<std::uint8_t>& bytes) {
            if (self) {
                self->WriteUnlessPlayedLonger(game, status, bytes);
            }
        });
}

// Second half of Write for the ReadFirst case: the bytes decide whether the cloud copy deserves to
// stay. The store is fetched anew, since it may have gone during the download.
void CloudSave::WriteUnlessPlayedLonger(const platform::SavedGameMetadata& game,
                                        platform::SavedGameStatus status,
                                        std::span<const std::uint8_t> bytes) {
    const ProgressManager* store = SessionOf(world()).Progress();
    if (!store) {
        return;
    }
    // A failed read is told apart from a damaged copy. It says nothing about the contents, so the
    // empty CloudCopy is only a filler and its missing record is not taken for damage; otherwise a
    // network error could lead to overwriting good progress.
    const bool read = status == platform::SavedGameStatus::Success;
    const CloudCopy copy = read ? JudgeCloudCopy(game.playedSeconds, bytes, store->toppings) : CloudCopy{};
    const CloudCopyRead judged = !read         ? CloudCopyRead::Failed
                                 : copy.record ? CloudCopyRead::Usable
                                               : CloudCopyRead::Damaged;
    if (CloudWriteAfterReading(judged) == CloudWrite::Keep) {
        if (!read) {
            engine::log::Warning("Cloud copy not written: the one in the cloud could not be read ({})",
                                 platform::StatusName(status));
        } else {
            // A usable copy played longer was made on another device after this one last loaded: writing
            // over it would lose that progress. It stays, as a conflict between the two would keep it;
            // this device's progress stays in its own file, and loading the cloud copy brings the two
            // together.
            engine::log::Warning(
                "Cloud copy not written: the one in the cloud was played longer ({} s, here {} s)",
                game.playedSeconds, store->TotalTimePlayed());
        }
        return;
    }
    TellDamaged(game, copy.problem, false);
    Commit(game);
}

// The bytes come from `savedData` as it stands; nothing here refreshes that record, so it has to
// be up to date by the time the commit runs. The played time and the money in the description are
// read from the store itself.
void CloudSave::Commit(const platform::SavedGameMetadata& game) {
    const ProgressManager* store = SessionOf(world()).Progress();
    if (!store || !store->savedData) {
        engine::log::Warning("Error saving game: there is no save record to write");
        return;
    }
    platform::SavedGameUpdate update{store->TotalTimePlayed(), Description()};
    // Copied for the callback, which may outlive `update`. It uses nothing of this component, so
    // it needs no weak reference and still logs the outcome after the scene has gone.
    const std::string description = update.description;
    service_->CommitUpdate(
        game, update, EncodeSavedData(*store->savedData),
        [description](platform::SavedGameStatus status, const platform::SavedGameMetadata&) {
            if (status == platform::SavedGameStatus::Success) {
                engine::log::Info("Game {} written", description);
            } else {
                engine::log::Warning("Error saving game: {}", platform::StatusName(status));
            }
        });
}

// Logs on each call but shows the message once per version, unless the player asked for the copy.
// If two save points meet the same damaged version, the first tells the player and the second only
// logs; a load of that version tells again.
void CloudSave::TellDamaged(const platform::SavedGameMetadata& game, std::string_view problem, bool asked) {
    engine::log::Warning("The cloud copy {} is damaged ({}); it is replaced at the next save point",
                         game.version, problem);
    if (asked || game.version != toldDamagedVersion_) {
        toldDamagedVersion_ = game.version;
        Tell(SessionOf(world()), InLanguage(SessionOf(world()), texts_.damaged));
    }
}

// Judges a copy the player is about to load or be offered. An empty result means that either there
// is no store, which passes silently, or the copy is damaged, which the player has been told.
std::optional<SavedData> CloudSave::UsableOrTell(const platform::SavedGameMetadata& game,
                                                 std::span<const std::uint8_t> bytes) {
    const ProgressManager* store = SessionOf(world()).Progress();
    if (!store) {
        return std::nullopt;
    }
    CloudCopy copy = JudgeCloudCopy(game.playedSeconds, bytes, store->toppings);
    if (!copy.record) {
        TellDamaged(game, copy.problem, true);
        return std::nullopt;
    }
    if (copy.skippedValues > 0) {
        engine::log::Warning("The cloud copy had {} value(s) that fell back to defaults", copy.skippedValues);
    }
    // The explicit move is needed: a member of a local is not moved by itself on return, and the
    // whole record would be copied.
    return std::move(copy.record);
}

// Replaces the store's record as a whole; nothing of the old one is merged in. GrabProgress has to
// come after the new record is in place.
void CloudSave::Apply(SavedData record) {
    ProgressManager* store = SessionOf(world()).ChangeProgress();
    if (!store) {
        return;
    }
    // Taken before the record is moved away, so the message does not depend on a moved-from
    // object.
    const int money = record.money;
    store->savedData = std::move(record);
    store->GrabProgress();
    Tell(SessionOf(world()), "Cloud Data Loaded \nMoney: " + std::to_string(money));
}

// Applies a usable copy without asking and without comparing played times, so a shorter cloud copy
// also replaces the progress here.
void CloudSave::OnLoadResult(const platform::SavedGameMetadata& game, platform::SavedGameStatus status,
                             std::span<const std::uint8_t> bytes) {
    if (status != platform::SavedGameStatus::Success) {
        engine::log::Warning("Error reading game: {}", platform::StatusName(status));
        Tell(SessionOf(world()), "Error reading game: " + std::string(platform::StatusName(status)));
        return;
    }
    std::optional<SavedData> record = UsableOrTell(game, bytes);
    if (!record) {
        return;
    }
    engine::log::Info("SaveGameLoaded, success={}", platform::StatusName(status));
    Apply(std::move(*record));
}

// Fills the placeholders of the translated text. A cloud record with levelFinished 6, 754 s played
// and money 120 reads as level 5, 12 minutes and money 120.
std::string CloudSave::Comparison(const SavedData& cloud) const {
    const ProgressManager* store = SessionOf(world()).Progress();
    std::string text = InLanguage(SessionOf(world()), texts_.comparison);
    text = ReplaceAll(std::move(text), "{cloudLevel}", LevelsFinished(cloud.levelFinished));
    text = ReplaceAll(std::move(text), "{cloudMinutes}", Minutes(cloud.totalTimePlayed));
    text = ReplaceAll(std::move(text), "{cloudMoney}", std::to_string(cloud.money));
    text = ReplaceAll(std::move(text), "{localLevel}", LevelsFinished(store ? store->levelFinished : 1));
    text = ReplaceAll(std::move(text), "{localMinutes}", Minutes(store ? store->TotalTimePlayed() : 0));
    return ReplaceAll(std::move(text), "{localMoney}", std::to_string(store ? store->money : 0));
}

// Changes no progress itself: only the dialog's "Yes" reaches Apply, and "No" has no action. A
// failed read ends quietly, while a damaged copy is reported by UsableOrTell even though no
// question follows.
void CloudSave::OnAskResult(const LocalizedText& question, const platform::SavedGameMetadata& game,
                            platform::SavedGameStatus status, std::span<const std::uint8_t> bytes) {
    if (status != platform::SavedGameStatus::Success) {
        return;
    }
    std::optional<SavedData> record = UsableOrTell(game, bytes);
    NoticeManager* notices = SessionOf(world()).notices.Get();
    if (!record || !notices) {
        return;
    }
    // Has to be built before the record is moved into the dialog's handler below.
    const std::string text = InLanguage(SessionOf(world()), question) + "\n" + Comparison(*record);
    // "Yes" applies the very copy the question described, so what the player agreed to is what arrives.
    notices->ShowDialog(
        text,
        [self = engine::WeakRef<CloudSave>(this), record = std::move(*record)] {
            if (self) {
                engine::log::Info("SaveGameLoaded, success={}",
                                  platform::StatusName(platform::SavedGameStatus::Success));
                self->Apply(record);
            }
        },
        {}, notices->Yes(), notices->No());
}

// Goes by the recorded answer to the last sign-in, whereas LoadCloud asks the service itself.
void CloudSave::ShowAchievement() {
    if (!googleLoggedIn_) {
        Tell(SessionOf(world()), InLanguage(SessionOf(world()), kLoginFirst));
        return;
    }
    service_->ShowAchievementsUI();
}

void CloudSave::ShowSelectUI() {
    platform::SelectUIRequest request{InLanguage(SessionOf(world()), kChooserTitle), kChooserMaxDisplayed,
                                      false, true};
    service_->ShowSelectSavedGameUI(
        request, [self = engine::WeakRef<CloudSave>(this)](platform::SelectUIStatus status,
                                                           const platform::SavedGameMetadata&) {
            if (!self) {
                return;
            }
            // Whichever entry was chosen, the game's own saved game is the one loaded.
            if (status == platform::SelectUIStatus::SavedGameSelected) {
                // LoadCloud checks the login again and opens the saved game by name, so the
                // chooser's metadata is not needed.
                self->LoadCloud();
            } else {
                Tell(SessionOf(self->world()), "Error loading game data");
            }
        });
}

void CloudSave::Flush() {
    service_->Flush();
}

}  // namespace sarvoli
