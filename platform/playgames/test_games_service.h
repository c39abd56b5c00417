#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/playgames/games_service.h"

namespace platform {

// A games service that tests drive by hand. Requests wait until the test calls Answer(), which answers
// all of them in order (and the requests those answers make). What the answers are is set beforehand:
// the sign-in's result, the versions of the saved game (two of them make a conflict), a failure of the
// next opens, reads or commits with a status, the chooser's outcome.
class TestGamesService : public IGamesService {
  public:
    struct Commit {
        SavedGameMetadata base;
        SavedGameUpdate update;
        std::vector<std::uint8_t> bytes;
    };
    struct Report {
        std::string id;
        double percent = 0;
    };

    // False: a device without the games service.
    bool available = true;
    // How the next sign-ins end; nothing: they wait until AnswerSignIn.
    std::optional<bool> signInAnswer = true;
    std::optional<SavedGameStatus> failOpen;
    std::optional<SavedGameStatus> failRead;
    std::optional<SavedGameStatus> failCommit;
    // The chooser's outcome; a selection picks the saved game `chooserPick` names.
    SelectUIStatus chooserAnswer = SelectUIStatus::SavedGameSelected;
    std::string chooserPick = "AnotherSave";
    // Whether achievement reports succeed (they also need a signed-in player).
    bool acceptReports = true;

    // A version of the saved game `name` held by the account.
    void AddVersion(const std::string& name, double playedSeconds, std::vector<std::uint8_t> bytes,
                    std::string description = {});
    std::vector<SavedGameMetadata> Versions() const;
    std::vector<std::uint8_t> Bytes(const std::string& version) const;
    // Signs in at once, as a player signed in on an earlier run would be.
    void SetAuthenticated(bool authenticated) { authenticated_ = authenticated; }

    // Answers every request asked so far, and those the answers ask.
    void Answer();
    std::size_t Waiting() const { return requests_.size(); }
    void AnswerSignIn(bool signIn);

    bool Available() const override { return available; }
    bool IsAuthenticated() const override { return authenticated_; }
    void Authenticate(std::function<void(bool)> done) override;
    void SignOut() override { authenticated_ = false; }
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
    void ShowAchievementsUI() override { ++achievementScreens; }
    std::vector<AchievementState> Achievements() const override { return achievements_; }
    void Flush() override { Answer(); }

    // What the game asked for.
    int signIns = 0;
    int opens = 0;
    int reads = 0;
    std::vector<DataSource> openSources;
    std::vector<ConflictResolution> openResolutions;
    std::vector<Commit> commits;
    std::vector<Report> reports;
    std::vector<SelectUIRequest> chooserRequests;
    int achievementScreens = 0;

  private:
    struct Stored {
        SavedGameMetadata metadata;
        std::vector<std::uint8_t> bytes;
    };
    std::deque<std::function<void()>> requests_;
    std::vector<Stored> stored_;
    std::vector<AchievementState> achievements_;
    std::function<void(bool)> signInDone_;
    bool authenticated_ = false;
    int nextVersion_ = 0;
};

}  // namespace platform
