/*
 * Answers the game's service calls from a queue: a call wraps its work and its callback in a
 * closure, and a frame hook runs the closure once its delay has passed, or Flush runs it at once.
 * Most closures test the signed-in state when they run, so signing out also refuses requests
 * already waiting. The sign-in screen and the chooser hold their callback until the player acts,
 * and that answer goes through the same queue. A save passes through as metadata: opening reduces
 * its versions to one, and that version's id is what a read looks up and what a commit replaces.
 */
#include "platform/playgames/desktop_games_service.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>
#include <tuple>
#include <utility>

#include "engine/core/atomic_file.h"
#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/core/world.h"

namespace platform {

namespace {

// Kept in the install folder and not in the account's, so two installs sharing an account each
// need their own sign-in.
constexpr std::string_view kConsentFile = "games-signin.json";
// A flush that keeps being handed new requests by the answers it gives is cut off here.
constexpr int kMaxFlushedRequests = 1000;

// Puts the version to keep first. The version id as last key separates versions with equal time
// and date, so two installs that see the same files keep the same one.
bool LongerPlayed(const SavedGameMetadata& a, const SavedGameMetadata& b) {
    return std::tie(a.playedSeconds, a.lastModified, a.version) >
           std::tie(b.playedSeconds, b.lastModified, b.version);
}

// The same keys with the date leading. lastModified is text and compares character by character,
// so a version without a date comes last.
bool MoreRecent(const SavedGameMetadata& a, const SavedGameMetadata& b) {
    return std::tie(a.lastModified, a.playedSeconds, a.version) >
           std::tie(b.lastModified, b.playedSeconds, b.version);
}

}  // namespace

// account_ is built from settings_, not from the moved-from parameter, so settings_ must stay
// declared before account_ in the class. The hook counts unscaled time, so answers keep coming
// while game time is slowed or stopped.
DesktopGamesService::DesktopGamesService(engine::World& world, DesktopGamesSettings settings)
    : world_(world), settings_(std::move(settings)), account_(settings_.accountFolder) {
    // A write of an earlier run that a kill cut short leaves its temporary file; the version it was to
    // replace is still whole.
    account_.RemoveInterruptedWrites();
    // After the game's Update and routines, like every outside service: an answer reaches the game's
    // routines in the next frame.
    frameHook_ =
        world_.AddHook(engine::FramePhase::Animation, [this] { Advance(world_.time().unscaledDeltaTime); });
}

// The hook's lambda holds `this`, so it has to go before the object does, and the world must
// outlive the service. Requests still queued are dropped without an answer; call Flush first if
// they matter.
DesktopGamesService::~DesktopGamesService() {
    world_.RemoveHook(frameHook_);
}

// Every request gets the same delay and joins at the back, so the queue stays ordered by time
// left. Advance relies on that when it looks only at the front; a delay per request would need a
// sorted queue.
void DesktopGamesService::Later(std::function<void()> run) {
    requests_.push_back({settings_.answerSeconds, std::move(run)});
}

void DesktopGamesService::Advance(double seconds) {
    // Only what was asked before this step; what the answers ask for waits for its own delay.
    const std::size_t asked = requests_.size();
    // With a delay of 0.1 s and frames of 0.04 s, a request goes 0.06, 0.02, -0.02 and is answered
    // in the third frame.
    for (std::size_t k = 0; k < asked; ++k) {
        requests_[k].secondsLeft -= seconds;
    }
    std::size_t handled = 0;
    // The queue can shrink while an answer runs, as a callback may call Flush, hence the test for
    // empty besides the count.
    while (handled < asked && !requests_.empty() && requests_.front().secondsLeft <= 0) {
        // Taken out of the queue before it runs, so that a callback which adds requests or flushes
        // neither runs this one twice nor destroys it while it is running.
        Request request = std::move(requests_.front());
        requests_.pop_front();
        ++handled;
        request.run();
    }
}

// Runs requests in order whatever time they have left, including those that the answers add on the
// way, until the queue is empty or the limit is reached. What remains stays queued for later
// frames.
void DesktopGamesService::Flush() {
    for (int k = 0; k < kMaxFlushedRequests && !requests_.empty(); ++k) {
        Request request = std::move(requests_.front());
        requests_.pop_front();
        request.run();
    }
    if (!requests_.empty()) {
        engine::log::Warning("Games service: {} request(s) still waiting after a flush", requests_.size());
    }
}

// Consent counts only for the account folder it was given for, so pointing the install at another
// folder brings the sign-in screen back. A missing, unreadable or malformed file means no consent.
bool DesktopGamesService::HasConsent() const {
    const std::filesystem::path file = settings_.installFolder / kConsentFile;
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        return false;
    }
    const std::optional<std::string> text = engine::ReadRegularFile(file, nullptr, 64 * 1024);
    // Parsing with exceptions off turns bad text into a discarded value, which is not an object
    // and so fails the test below.
    const nlohmann::json consent = nlohmann::json::parse(text.value_or(""), nullptr, false);
    const auto account = consent.is_object() ? consent.find("account") : consent.end();
    // Both sides are normalised as text, so "a/./b" matches "a/b"; links and relative paths are
    // not resolved.
    return account != consent.end() && account->is_string() &&
           account->get<std::string>() == settings_.accountFolder.lexically_normal().string();
}

void DesktopGamesService::RememberConsent(bool consent) {
    const std::filesystem::path file = settings_.installFolder / kConsentFile;
    if (!consent) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return;
    }
    const nlohmann::json record = {{"account", settings_.accountFolder.lexically_normal().string()}};
    const engine::WriteResult written = engine::WriteFileAtomically(file, record.dump());
    if (!written.ok) {
        engine::log::Warning("Games service: the sign-in could not be remembered: {}", written.error);
    }
}

// A player already signed in, or with remembered consent, is answered without a screen. Otherwise
// the callback is parked in signInDone_, which is also what makes SignInShowing true, until
// AnswerSignIn takes it.
void DesktopGamesService::Authenticate(std::function<void(bool)> done) {
    if (authenticated_ || HasConsent()) {
        Later([this, done = std::move(done)] {
            authenticated_ = true;
            done(true);
        });
        return;
    }
    if (signInDone_) {
        // One sign-in screen at a time: the earlier request is answered as cancelled.
        Later([earlier = std::move(signInDone_)] { earlier(false); });
    }
    signInDone_ = std::move(done);
}

void DesktopGamesService::AnswerSignIn(bool signIn) {
    if (!signInDone_) {
        return;
    }
    std::function<void(bool)> done = std::move(signInDone_);
    // A moved-from std::function has no specified content, so it is cleared explicitly; this
    // closes the screen at once, though the sign-in itself takes effect only when the queued
    // answer runs.
    signInDone_ = nullptr;
    Later([this, signIn, done = std::move(done)] {
        if (signIn) {
            // Set before the callback, so that the game finds itself signed in when it makes its
            // next calls from there.
            authenticated_ = true;
            RememberConsent(true);
        }
        done(signIn);
    });
}

// Takes effect at once rather than through the queue. Forgetting the consent makes the next
// Authenticate show the screen again, in this run or a later one.
void DesktopGamesService::SignOut() {
    authenticated_ = false;
    achievementsShowing_ = false;
    RememberConsent(false);
}

// Reduces a saved game to one version and deletes the others from the account, so even a plain
// open can remove files. With 300 s and 120 s played, UseLongestPlaytime keeps the first even if
// the second was saved later.
SavedGameMetadata DesktopGamesService::Resolve(const std::string& name, ConflictResolution resolution) {
    std::vector<SavedGameMetadata> versions = account_.Versions(name);
    if (versions.empty()) {
        // An empty version id marks a game that has no save yet: ReadSavedGame answers it with no
        // bytes, and CommitUpdate has nothing to replace.
        return {name, "", 0, "", ""};
    }
    std::ranges::sort(versions,
                      resolution == ConflictResolution::UseLongestPlaytime ? LongerPlayed : MoreRecent);
    for (std::size_t k = 1; k < versions.size(); ++k) {
        engine::log::Info("Games service: conflict on {} resolved, version {} ({} s) kept over {} ({} s)",
                          name, versions[0].version, versions[0].playedSeconds, versions[k].version,
                          versions[k].playedSeconds);
        // A removal that fails is only logged by the account; the leftover shows up as a conflict
        // again at the next open.
        account_.RemoveVersion(name, versions[k].version);
    }
    return versions[0];
}

void DesktopGamesService::OpenSavedGame(const std::string& name, DataSource, ConflictResolution resolution,
                                        std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) {
    Later([this, name, resolution, done = std::move(done)] {
        if (!authenticated_) {
            done(SavedGameStatus::NotAuthorized, {});
        } else if (!GamesAccount::ValidName(name)) {
            // Tested apart because Versions gives an empty list for a bad name, which Resolve
            // would report as a new, empty game.
            done(SavedGameStatus::InternalError, {});
        } else {
            done(SavedGameStatus::Success, Resolve(name, resolution));
        }
    });
}

void DesktopGamesService::ReadSavedGame(
    const SavedGameMetadata& game,
    std::function<void(SavedGameStatus, const std::vector<std::uint8_t>&)> done) {
    Later([this, game, done = std::move(done)] {
        if (!authenticated_) {
            done(SavedGameStatus::NotAuthorized, {});
        } else if (game.version.empty()) {
            done(SavedGameStatus::Success, {});
        } else if (const std::optional<std::vector<std::uint8_t>> bytes =
                       account_.ReadData(game.name, game.version)) {
            done(SavedGameStatus::Success, *bytes);
        } else {
            // Reached when the version was removed after it was opened, for instance by another
            // install resolving a conflict, or when its file cannot be read.
            done(SavedGameStatus::NotFound, {});
        }
    });
}

void DesktopGamesService::CommitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                                       std::vector<std::uint8_t> bytes,
                                       std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) {
    // The closure owns copies of everything, as the caller's references may be gone when it runs.
    // The save is dated when it is written, not when it was asked for.
    Later([this, game, update, bytes = std::move(bytes), done = std::move(done)] {
        if (!authenticated_) {
            done(SavedGameStatus::NotAuthorized, {});
            return;
        }
        std::string error;
        const std::optional<SavedGameMetadata> written =
            account_.AddVersion(game.name, update, bytes, world_.clock().Now(), error);
        if (!written) {
            engine::log::Warning("Games service: {} could not be written: {}", game.name, error);
            done(SavedGameStatus::InternalError, {});
            return;
        }
        // Only now that the new version is whole does the one it replaces go. A version another install
        // wrote meanwhile stays: the next open resolves the conflict.
        if (!game.version.empty() && game.version != written->version) {
            account_.RemoveVersion(game.name, game.version);
        }
        done(SavedGameStatus::Success, *written);
    });
}

// Listing resolves conflicts as it goes, always by playtime, so showing the chooser can delete the
// losing versions. Sorting comes before the cut, so with five games and a limit of three the three
// latest stay; a negative limit gives an empty list.
std::vector<SavedGameMetadata> DesktopGamesService::ChooserList(int maxDisplayed) {
    std::vector<SavedGameMetadata> games;
    for (const std::string& name : account_.SavedGameNames()) {
        games.push_back(Resolve(name, ConflictResolution::UseLongestPlaytime));
    }
    std::ranges::sort(games, MoreRecent);
    games.resize(std::min(games.size(), static_cast<std::size_t>(std::max(0, maxDisplayed))));
    return games;
}

void DesktopGamesService::ShowSelectSavedGameUI(
    const SelectUIRequest& request, std::function<void(SelectUIStatus, const SavedGameMetadata&)> done) {
    // Tested now and not in the queued answer, because the list is read from the account and shown
    // immediately.
    if (!authenticated_) {
        Later([done = std::move(done)] { done(SelectUIStatus::NotAuthorized, {}); });
        return;
    }
    if (chooserDone_) {
        Later([earlier = std::move(chooserDone_)] { earlier(SelectUIStatus::UserClosedUI, {}); });
    }
    // chooser_ and chooserDone_ are set together and cleared together; Choose and CloseChooser
    // test only the first before they use the second.
    chooser_ = Chooser{request, ChooserList(request.maxDisplayed)};
    chooserDone_ = std::move(done);
}

void DesktopGamesService::Choose(std::size_t index) {
    if (!chooser_ || index >= chooser_->games.size()) {
        return;
    }
    // Copied out first, since resetting the chooser destroys the list it comes from.
    SavedGameMetadata chosen = chooser_->games[index];
    chooser_.reset();
    Later([done = std::move(chooserDone_), chosen = std::move(chosen)] {
        done(SelectUIStatus::SavedGameSelected, chosen);
    });
    chooserDone_ = nullptr;
}

void DesktopGamesService::DeleteFromChooser(std::size_t index) {
    if (!chooser_ || !chooser_->request.allowDelete || index >= chooser_->games.size()) {
        return;
    }
    // Deletes the game with all its versions. The list is then built afresh, so indices shift and
    // a game cut off by the limit may move in; the chooser stays open and its callback keeps
    // waiting.
    account_.DeleteSavedGame(chooser_->games[index].name);
    chooser_->games = ChooserList(chooser_->request.maxDisplayed);
}

void DesktopGamesService::CloseChooser() {
    if (!chooser_) {
        return;
    }
    chooser_.reset();
    Later([done = std::move(chooserDone_)] { done(SelectUIStatus::UserClosedUI, {}); });
    chooserDone_ = nullptr;
}

void DesktopGamesService::ReportProgress(const std::string& achievementId, double percent,
                                         std::function<void(bool)> done) {
    // The record is read again when the request runs, so progress written by an earlier request or
    // another install is included, and entries for ids this install does not know are written back
    // with the rest.
    Later([this, achievementId, percent, done = std::move(done)] {
        const bool known =
            std::ranges::find(settings_.achievementIds, achievementId) != settings_.achievementIds.end();
        if (!authenticated_ || !known) {
            done(false);
            return;
        }
        std::vector<AchievementState> record = account_.ReadAchievements();
        auto entry = std::ranges::find(record, achievementId, &AchievementState::id);
        if (entry == record.end()) {
            entry = record.insert(record.end(), {achievementId, 0, false});
        }
        // Progress never goes back, and an unlocked achievement stays unlocked.
        entry->percent = std::max(entry->percent, std::clamp(percent, 0.0, 100.0));
        // With 60 stored, a report of 40 leaves 60, and a report of 130 is clamped to 100 and
        // unlocks.
        entry->unlocked = entry->unlocked || entry->percent >= 100;
        std::string error;
        const bool written = account_.WriteAchievements(record, error);
        if (!written) {
            engine::log::Warning("Games service: achievements could not be written: {}", error);
        }
        done(written);
    });
}

void DesktopGamesService::ShowAchievementsUI() {
    // Asking while signed out also hides a screen that was showing.
    achievementsShowing_ = authenticated_;
}

std::vector<AchievementState> DesktopGamesService::Achievements() const {
    std::vector<AchievementState> states;
    if (!authenticated_) {
        return states;
    }
    const std::vector<AchievementState> record = account_.ReadAchievements();
    // Follows the order of the settings, not of the file: an id without a record is listed at 0
    // and locked, and a recorded id missing from the settings is left out.
    for (const std::string& id : settings_.achievementIds) {
        const auto found = std::ranges::find(record, id, &AchievementState::id);
        states.push_back(found == record.end() ? AchievementState{id, 0, false} : *found);
    }
    return states;
}

}  // namespace platform
