#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "platform/playgames/games_account.h"
#include "platform/playgames/games_service.h"

namespace engine {
class World;
}

namespace platform {

struct DesktopGamesSettings {
    std::filesystem::path accountFolder;  // the account; two installs may share one
    // This install's own folder: it remembers the player's consent, so that a later run signs in without
    // the sign-in screen, as the real service does on a device where the player signed in before.
    std::filesystem::path installFolder;
    std::vector<std::string> achievementIds;  // the achievements the service knows, in its order
    double answerSeconds = 0.1;               // real time before a request is answered
};

// The games service in its test mode on the desktop, run by the game's frames (no threads): an account
// kept in a folder, answers a little later than asked, and three screens of its own (sign-in, the
// saved-game chooser, achievements) that the game draws from what this class says is showing and that
// call back into it.
class DesktopGamesService : public IGamesService {
  public:
    DesktopGamesService(engine::World& world, DesktopGamesSettings settings);
    ~DesktopGamesService() override;
    DesktopGamesService(const DesktopGamesService&) = delete;
    DesktopGamesService& operator=(const DesktopGamesService&) = delete;

    bool Available() const override { return true; }
    bool IsAuthenticated() const override { return authenticated_; }
    void Authenticate(std::function<void(bool)> done) override;
    void SignOut() override;
    void OpenSavedGame(const std::string& name, DataSource source, ConflictResolution resolution,
                       std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) override;
    void ReadSavedGame(const SavedGameMetadata& game,
                       std::function<void(SavedGameStatus, const std::vector<std::uint8_t>&)> done) override;
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                      std::vector<std::uint8_t> bytes,
                      std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) override;
    void ShowSelectSavedGameUI(const SelectUIRequest& request,
                               std::function<void(SelectUIStatus, const SavedGameMetadata&)> done) override;
    void ReportProgress(const std::string& achievementId, double percent,
                        std::function<void(bool)> done) override;
    void ShowAchievementsUI() override;
    std::vector<AchievementState> Achievements() const override;
    void Flush() override;

    // The sign-in screen: showing while a sign-in waits for the player.
    bool SignInShowing() const { return static_cast<bool>(signInDone_); }
    std::string AccountName() const { return account_.Name(); }
    // The player picks the account and signs in (true) or cancels (false).
    void AnswerSignIn(bool signIn);

    // The chooser: the listed saved games while it is showing.
    struct Chooser {
        SelectUIRequest request;
        std::vector<SavedGameMetadata> games;
    };
    const std::optional<Chooser>& ChooserShowing() const { return chooser_; }
    void Choose(std::size_t index);
    void DeleteFromChooser(std::size_t index);
    void CloseChooser();

    bool AchievementsShowing() const { return achievementsShowing_; }
    void CloseAchievements() { achievementsShowing_ = false; }

    // Advances the service by one frame of `seconds`; the frame loop calls it.
    void Advance(double seconds);

  private:
    struct Request {
        double secondsLeft = 0;
        std::function<void()> run;
    };
    void Later(std::function<void()> run);
    bool HasConsent() const;
    void RememberConsent(bool consent);
    // The version an open gives: the longest played one (or the latest saved); the others are dropped.
    SavedGameMetadata Resolve(const std::string& name, ConflictResolution resolution);
    std::vector<SavedGameMetadata> ChooserList(int maxDisplayed);

    engine::World& world_;
    engine::SubscriptionId frameHook_ = 0;
    DesktopGamesSettings settings_;
    GamesAccount account_;
    bool authenticated_ = false;
    std::function<void(bool)> signInDone_;
    std::optional<Chooser> chooser_;
    std::function<void(SelectUIStatus, const SavedGameMetadata&)> chooserDone_;
    bool achievementsShowing_ = false;
    std::deque<Request> requests_;
};

}  // namespace platform
