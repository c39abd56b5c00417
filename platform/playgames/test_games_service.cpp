/*
 * Turns each request into a closure in one queue, which Answer runs in order, so a queued callback
 * never fires inside the call that asked. Opens, reads and commits work on one shared list of
 * stored versions: an open reduces a conflict to one version, a read looks its bytes up by
 * version, and a commit swaps the version for a new one. Failures and sign-in state are looked at
 * when the closure runs, so a test may still change them between the request and Answer.
 */
#include "platform/playgames/test_games_service.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// A test that keeps answering requests that ask for more would never end.
constexpr int kMaxAnswers = 1000;

}  // namespace

void TestGamesService::AddVersion(const std::string& name, double playedSeconds,
                                  std::vector<std::uint8_t> bytes, std::string description) {
    // The counter only grows, so a dropped version's name is not given out again: after v1 is
    // replaced by v2, the next is v3.
    SavedGameMetadata metadata{name, "v" + std::to_string(++nextVersion_), playedSeconds,
                               std::move(description), "2026-12-23T10:00:00"};
    stored_.push_back({std::move(metadata), std::move(bytes)});
}

std::vector<SavedGameMetadata> TestGamesService::Versions() const {
    std::vector<SavedGameMetadata> versions;
    for (const Stored& stored : stored_) {
        versions.push_back(stored.metadata);
    }
    return versions;
}

std::vector<std::uint8_t> TestGamesService::Bytes(const std::string& version) const {
    // A version that is not stored yields empty bytes rather than an error, and ReadSavedGame then
    // still answers Success.
    const auto found =
        std::ranges::find(stored_, version, [](const Stored& s) { return s.metadata.version; });
    return found == stored_.end() ? std::vector<std::uint8_t>{} : found->bytes;
}

void TestGamesService::Answer() {
    for (int k = 0; k < kMaxAnswers && !requests_.empty(); ++k) {
        // Taken off the queue before it runs, because the callback may push more requests or call
        // Flush, which would otherwise run this one again.
        std::function<void()> request = std::move(requests_.front());
        requests_.pop_front();
        request();
    }
}

void TestGamesService::Authenticate(std::function<void(bool)> done) {
    ++signIns;
    // This callback is held outside the queue, so Answer does not reach it and Waiting does not
    // count it.
    if (!signInAnswer) {
        signInDone_ = std::move(done);
        return;
    }
    // The result is copied now, so a later change of signInAnswer affects later sign-ins only. The
    // state is set before the callback, which can therefore ask IsAuthenticated.
    requests_.push_back([this, answer = *signInAnswer, done = std::move(done)] {
        authenticated_ = answer;
        done(answer);
    });
}

void TestGamesService::AnswerSignIn(bool signIn) {
    // Emptied before the call so that the callback can start another waiting sign-in. With none
    // waiting, the signed-in state stays as it was.
    if (std::function<void(bool)> done = std::exchange(signInDone_, nullptr)) {
        authenticated_ = signIn;
        done(signIn);
    }
}

void TestGamesService::OpenSavedGame(const std::string& name, DataSource source,
                                     ConflictResolution resolution,
                                     std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) {
    ++opens;
    // Source and resolution are only recorded for the test to check; the answer does not depend on
    // them.
    openSources.push_back(source);
    openResolutions.push_back(resolution);
    requests_.push_back([this, name, done = std::move(done)] {
        if (!authenticated_) {
            done(SavedGameStatus::NotAuthorized, {});
            return;
        }
        if (failOpen) {
            done(*failOpen, {});
            return;
        }
        // The longest played version wins; the others are dropped, as the service resolves a conflict.
        std::vector<Stored> ofName;
        std::erase_if(stored_, [&](Stored& stored) {
            if (stored.metadata.name != name) {
                return false;
            }
            ofName.push_back(std::move(stored));
            return true;
        });
        // A new game is answered without a version and is not stored; it enters the list with its
        // first commit.
        if (ofName.empty()) {
            done(SavedGameStatus::Success, {name, "", 0, "", ""});
            return;
        }
        // Sorted by falling playtime: of versions with 120 and 300 seconds, the 300 one is put
        // back and the other is gone from Versions().
        std::ranges::sort(ofName, std::greater<>{}, [](const Stored& s) { return s.metadata.playedSeconds; });
        stored_.push_back(std::move(ofName.front()));
        done(SavedGameStatus::Success, stored_.back().metadata);
    });
}

void TestGamesService::ReadSavedGame(
    const SavedGameMetadata& game,
    std::function<void(SavedGameStatus, const std::vector<std::uint8_t>&)> done) {
    ++reads;
    requests_.push_back([this, game, done = std::move(done)] {
        if (failRead) {
            done(*failRead, {});
            return;
        }
        done(SavedGameStatus::Success, Bytes(game.version));
    });
}

void TestGamesService::CommitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                                    std::vector<std::uint8_t> bytes,
                                    std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) {
    requests_.push_back([this, game, update, bytes = std::move(bytes), done = std::move(done)] {
        // Recorded ahead of the failure check, so a test sees refused commits as well.
        commits.push_back({game, update, bytes});
        if (failCommit) {
            done(*failCommit, {});
            return;
        }
        // Only the base version goes. If v2 was added after v1 was opened, a commit on v1 leaves
        // v2 and v3, a conflict for the next open.
        std::erase_if(stored_, [&](const Stored& s) { return s.metadata.version == game.version; });
        AddVersion(game.name, update.playedSeconds, bytes, update.description);
        done(SavedGameStatus::Success, stored_.back().metadata);
    });
}

void TestGamesService::ShowSelectSavedGameUI(
    const SelectUIRequest& request, std::function<void(SelectUIStatus, const SavedGameMetadata&)> done) {
    chooserRequests.push_back(request);
    requests_.push_back([this, done = std::move(done)] {
        if (!authenticated_) {
            done(SelectUIStatus::NotAuthorized, {});
            return;
        }
        // Only the name is filled in, whatever the outcome; the bytes have to be reached by
        // opening that name.
        done(chooserAnswer, {chooserPick, "", 0, "", ""});
    });
}

void TestGamesService::ReportProgress(const std::string& achievementId, double percent,
                                      std::function<void(bool)> done) {
    reports.push_back({achievementId, percent});
    requests_.push_back([this, achievementId, percent, done = std::move(done)] {
        const bool accepted = authenticated_ && acceptReports;
        // Each accepted report adds an entry: 50 and then 100 for one id leave two, the second
        // unlocked.
        if (accepted) {
            achievements_.push_back({achievementId, percent, percent >= 100});
        }
        done(accepted);
    });
}

}  // namespace platform
