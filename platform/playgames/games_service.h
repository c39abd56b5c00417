#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How a saved-game request ended, as the games service names it.
enum class SavedGameStatus {
    Success,
    NotAuthorized,  // nobody is signed in
    NotFound,       // the version asked for is gone (deleted or replaced since it was opened)
    NetworkError,   // the account could not be reached
    InternalError,  // the account answered with something unusable
};
std::string_view StatusName(SavedGameStatus status);

// Where an open may take the saved game from.
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
// Which version wins when the account holds several that conflict.
enum class ConflictResolution { UseLongestPlaytime, UseMostRecentlySaved };

// One version of a saved game as the service describes it. `version` names it for a read and for the
// commit that replaces it; empty for a saved game that nothing was ever written to.
struct SavedGameMetadata {
    std::string name;
    std::string version;
    double playedSeconds = 0;
    std::string description;
    std::string
        lastModified;  // local date-time of the commit, "2026-12-23T10:00:00"; empty when never written
};

// What a commit changes besides the bytes.
struct SavedGameUpdate {
    double playedSeconds = 0;
    std::string description;
};

// How the saved-game chooser was left.
enum class SelectUIStatus { SavedGameSelected, UserClosedUI, NotAuthorized, InternalError };

struct SelectUIRequest {
    std::string title;
    int maxDisplayed = 5;
    bool allowCreate = false;
    bool allowDelete = true;
};

// An achievement of the account: how far it is (0 to 100 percent) and whether it is unlocked.
struct AchievementState {
    std::string id;
    double percent = 0;
    bool unlocked = false;
};

// The games service as the game talks to it: sign-in, saved games with conflicts resolved on open,
// achievements, and the service's own screens. Every answer comes later, on the game's main thread inside
// a frame, never from inside the call that asked.
class IGamesService {
  public:
    virtual ~IGamesService() = default;

    // Whether this device has the games service at all; without it there is nothing to sign in to.
    virtual bool Available() const = 0;
    // Whether a player is signed in to the service in this run.
    virtual bool IsAuthenticated() const = 0;
    // Signs in, showing the service's sign-in screen unless this install already has the player's consent;
    // `done` gets true on success, false when the player cancels or it fails.
    virtual void Authenticate(std::function<void(bool)> done) = 0;
    virtual void SignOut() = 0;

    // Opens the saved game `name`, making an empty one when the account has none; conflicting versions
    // are resolved by `resolution` and the losers dropped.
    virtual void OpenSavedGame(const std::string& name, DataSource source, ConflictResolution resolution,
                               std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) = 0;
    virtual void ReadSavedGame(
        const SavedGameMetadata& game,
        std::function<void(SavedGameStatus, const std::vector<std::uint8_t>&)> done) = 0;
    // Writes a new version in place of the opened one `game`.
    virtual void CommitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                              std::vector<std::uint8_t> bytes,
                              std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) = 0;
    // The chooser of saved games; `done` gets the chosen one when one was chosen.
    virtual void ShowSelectSavedGameUI(
        const SelectUIRequest& request,
        std::function<void(SelectUIStatus, const SavedGameMetadata&)> done) = 0;

    // Reports progress towards an achievement; 100 unlocks it. `done` gets false while nobody is signed in
    // or for an achievement the service does not know.
    virtual void ReportProgress(const std::string& achievementId, double percent,
                                std::function<void(bool)> done) = 0;
    virtual void ShowAchievementsUI() = 0;
    // The account's achievements in the service's order; empty while nobody is signed in.
    virtual std::vector<AchievementState> Achievements() const = 0;

    // Finishes at once every request still waiting, commits included, answering them as usual; the
    // program calls it before it ends so that a cloud write in flight is not lost.
    virtual void Flush() = 0;
};

}  // namespace platform
