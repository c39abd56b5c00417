/*
 * Exercises DesktopGamesService, which offers sign-in, saved games and achievements over folders
 * on disk, together with the GamesAccount that stores the versions. Install stands for one copy of
 * the game with its own world; several of them over one account folder play the part of several
 * devices. Service calls take a callback that is answered in a later frame, so the helpers ask,
 * run frames through Settle and then return what the callback left behind. Most saved-game calls
 * need a sign-in first. Some tests also open a GamesAccount on the same folder to count the
 * versions that are really stored.
 */
#include "platform/playgames/desktop_games_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/headless/harness.h"
#include "platform/playgames/games_account.h"
#include "tests/engine/scratch_folder.h"

namespace platform {
namespace {

using engine::testkit::ScratchFolder;

// The two differ in length as well as content, so a mix-up or a partly replaced file shows.
const std::vector<std::uint8_t> kOld = {1, 2, 3};
const std::vector<std::uint8_t> kNew = {4, 5, 6, 7};

// One install of the game: a world of its own with the service over a shared account folder.
struct Install {
    // The account folder is what installs share; the install folder is where one copy keeps its
    // own consent to sign in. Passing the same install folder again imitates a later run of the
    // same copy.
    Install(const std::filesystem::path& account, const std::filesystem::path& install) {
        DesktopGamesSettings settings;
        settings.accountFolder = account;
        settings.installFolder = install;
        settings.achievementIds = {"first", "second"};
        service = std::make_unique<DesktopGamesService>(harness.world(), settings);
    }

    // Runs frames until the service has answered everything asked so far.
    void Settle() { harness.Seconds(1); }

    // Works with and without the sign-in screen: the screen is answered only if it shows, which it
    // does not for an install that consented earlier. Without any answer after Settle the result
    // is false.
    bool SignIn() {
        std::optional<bool> result;
        service->Authenticate([&result](bool signedIn) { result = signedIn; });
        if (service->SignInShowing()) {
            service->AnswerSignIn(true);
        }
        Settle();
        return result.value_or(false);
    }

    SavedGameMetadata Open(const std::string& name = "MirotCloudData") {
        SavedGameMetadata opened;
        service->OpenSavedGame(name, DataSource::ReadNetworkOnly, ConflictResolution::UseLongestPlaytime,
                               [&opened](SavedGameStatus status, const SavedGameMetadata& game) {
                                   EXPECT_EQ(status, SavedGameStatus::Success);
                                   opened = game;
                               });
        // The callback writes into a local variable through a reference, so the frames have to run
        // before this function returns.
        Settle();
        return opened;
    }

    // `base` is the version the caller last opened. The service uses it to tell a plain
    // replacement from a conflict, so passing an outdated one is a way to provoke a conflict.
    SavedGameStatus Commit(const SavedGameMetadata& base, double played,
                           const std::vector<std::uint8_t>& bytes) {
        // Starts as an error, so a callback that is not called cannot pass for a success.
        SavedGameStatus result = SavedGameStatus::InternalError;
        service->CommitUpdate(
            base, {played, "Saved"}, bytes,
            [&result](SavedGameStatus status, const SavedGameMetadata&) { result = status; });
        Settle();
        return result;
    }

    std::vector<std::uint8_t> Read(const SavedGameMetadata& game) {
        std::vector<std::uint8_t> read;
        service->ReadSavedGame(game, [&read](SavedGameStatus status, const std::vector<std::uint8_t>& bytes) {
            EXPECT_EQ(status, SavedGameStatus::Success);
            read = bytes;
        });
        Settle();
        return read;
    }

    // Declared before the service, which is built on this world and is therefore destroyed ahead
    // of it.
    engine::Harness harness;
    std::unique_ptr<DesktopGamesService> service;
};

class DesktopGamesServiceTest : public ::testing::Test {
  protected:
    // The folders belong to the fixture and so outlast the Install objects, which are locals of
    // the tests; what one run wrote is there for the next.
    ScratchFolder account;
    ScratchFolder installA;
    ScratchFolder installB;
};

TEST_F(DesktopGamesServiceTest, TheSignInScreenShowsTheAccountAndCancelSignsNobodyIn) {
    Install a(account.Path(), installA.Path());
    std::optional<bool> result;
    a.service->Authenticate([&result](bool signedIn) { result = signedIn; });
    ASSERT_TRUE(a.service->SignInShowing());
    EXPECT_EQ(a.service->AccountName(), GamesAccount::kDefaultName);
    a.service->AnswerSignIn(false);
    EXPECT_FALSE(a.service->SignInShowing());
    EXPECT_FALSE(result) << "the answer comes in a later frame";
    a.Settle();
    // False is an answer of its own here, different from the empty optional a moment ago that
    // meant no answer yet.
    EXPECT_EQ(result, false);
    EXPECT_FALSE(a.service->IsAuthenticated());
}

TEST_F(DesktopGamesServiceTest, AnInstallThatSignedInBeforeSignsInWithoutTheScreenOthersSeeIt) {
    {
        // The inner block ends this run, so what the next Install knows can only come from the
        // folders.
        Install a(account.Path(), installA.Path());
        ASSERT_TRUE(a.SignIn());
    }
    Install again(account.Path(), installA.Path());
    EXPECT_FALSE(again.service->IsAuthenticated()) << "every run signs in anew";
    std::optional<bool> result;
    again.service->Authenticate([&result](bool signedIn) { result = signedIn; });
    EXPECT_FALSE(again.service->SignInShowing());
    again.Settle();
    EXPECT_EQ(result, true);

    // Same account but another install folder: the screen shows, so consent belongs to the install
    // and not to the account.
    Install b(account.Path(), installB.Path());
    b.service->Authenticate([](bool) {});
    EXPECT_TRUE(b.service->SignInShowing());

    again.service->SignOut();
    Install afterSignOut(account.Path(), installA.Path());
    afterSignOut.service->Authenticate([](bool) {});
    EXPECT_TRUE(afterSignOut.service->SignInShowing()) << "signing out forgets the consent";
}

TEST_F(DesktopGamesServiceTest, NothingIsAnsweredWhileNobodyIsSignedIn) {
    Install a(account.Path(), installA.Path());
    // Both optionals start empty, which separates being told no from not being answered at all:
    // signed out, the callbacks are still called, with NotAuthorized and false.
    std::optional<SavedGameStatus> opened;
    std::optional<bool> reported;
    a.service->OpenSavedGame(
        "MirotCloudData", DataSource::ReadNetworkOnly, ConflictResolution::UseLongestPlaytime,
        [&opened](SavedGameStatus status, const SavedGameMetadata&) { opened = status; });
    a.service->ReportProgress("first", 100, [&reported](bool ok) { reported = ok; });
    a.Settle();
    EXPECT_EQ(opened, SavedGameStatus::NotAuthorized);
    EXPECT_EQ(reported, false);
    EXPECT_TRUE(a.service->Achievements().empty());
}

TEST_F(DesktopGamesServiceTest, ACommitReplacesTheOpenedVersionAndTheOtherInstallReadsIt) {
    Install a(account.Path(), installA.Path());
    Install b(account.Path(), installB.Path());
    ASSERT_TRUE(a.SignIn());
    ASSERT_TRUE(b.SignIn());
    // Opening a name that has no data yet succeeds and gives metadata with an empty version, which
    // then serves as the base of the first commit.
    const SavedGameMetadata fresh = a.Open();
    EXPECT_TRUE(fresh.version.empty()) << "a saved game nothing was written to";
    EXPECT_TRUE(a.Read(fresh).empty());
    ASSERT_EQ(a.Commit(fresh, 60, kOld), SavedGameStatus::Success);
    const SavedGameMetadata first = b.Open();
    EXPECT_EQ(b.Read(first), kOld);
    EXPECT_EQ(first.playedSeconds, 60);
    EXPECT_EQ(first.description, "Saved");
    // B commits on the version A wrote and B has just opened, so this is a replacement and leaves
    // one version behind, although two installs took part.
    ASSERT_EQ(b.Commit(first, 120, kNew), SavedGameStatus::Success);
    const SavedGameMetadata second = a.Open();
    EXPECT_EQ(a.Read(second), kNew);
    EXPECT_EQ(GamesAccount(account.Path()).Versions("MirotCloudData").size(), 1u) << "the base is replaced";
}

TEST_F(DesktopGamesServiceTest, TwoInstallsWritingFromOneBaseConflictAndTheLongerPlayedWins) {
    Install a(account.Path(), installA.Path());
    Install b(account.Path(), installB.Path());
    ASSERT_TRUE(a.SignIn());
    ASSERT_TRUE(b.SignIn());
    const SavedGameMetadata base = a.Open();
    ASSERT_EQ(a.Commit(base, 10, kOld), SavedGameStatus::Success);
    // Both installs open the same version before either writes, so their next commits start from
    // one base.
    const SavedGameMetadata seenByA = a.Open();
    const SavedGameMetadata seenByB = b.Open();
    ASSERT_EQ(a.Commit(seenByA, 500, kNew), SavedGameStatus::Success);
    // A has already replaced that base, so B's commit finds it gone. It still succeeds and is
    // stored beside A's, which makes two versions.
    ASSERT_EQ(b.Commit(seenByB, 300, kOld), SavedGameStatus::Success);
    EXPECT_EQ(GamesAccount(account.Path()).Versions("MirotCloudData").size(), 2u) << "a conflict";

    // The conflict is settled by opening: 500 seconds played beats 300, so B gets A's bytes back
    // even though B wrote last, and B's own version is removed.
    const SavedGameMetadata resolved = b.Open();
    EXPECT_EQ(resolved.playedSeconds, 500);
    EXPECT_EQ(b.Read(resolved), kNew);
    EXPECT_EQ(GamesAccount(account.Path()).Versions("MirotCloudData").size(), 1u) << "the loser is dropped";
}

TEST_F(DesktopGamesServiceTest, AFlushFinishesAWriteAskedForByAnOpenStillWaiting) {
    Install a(account.Path(), installA.Path());
    ASSERT_TRUE(a.SignIn());
    bool written = false;
    a.service->OpenSavedGame(
        "MirotCloudData", DataSource::ReadNetworkOnly, ConflictResolution::UseLongestPlaytime,
        [&](SavedGameStatus, const SavedGameMetadata& game) {
            // Asked for from inside the open's callback, so this write does not exist yet when
            // Flush is called.
            a.service->CommitUpdate(game, {5, "quit"}, kNew,
                                    [&written](SavedGameStatus status, const SavedGameMetadata&) {
                                        written = status == SavedGameStatus::Success;
                                    });
        });
    // No frames run in this test after the open, so Flush has to answer the open and then also
    // carry out the commit which that answer adds. Handling just what was waiting at the start
    // would lose the save.
    a.service->Flush();
    EXPECT_TRUE(written);
    Install later(account.Path(), installA.Path());
    ASSERT_TRUE(later.SignIn());
    EXPECT_EQ(later.Read(later.Open()), kNew);
}

TEST_F(DesktopGamesServiceTest, TheChooserListsAtMostItsCountNewestFirstAndDeletes) {
    Install a(account.Path(), installA.Path());
    ASSERT_TRUE(a.SignIn());
    // Makes Save0 to Save5, one more than the chooser's count of five, so Save0 is the one left
    // out at first.
    for (int k = 0; k < 6; ++k) {
        const std::string name = "Save" + std::to_string(k);
        a.Commit(a.Open(name), k, {static_cast<std::uint8_t>(k)});
        // Puts the saves a minute or more apart, so that newest first is a definite order.
        a.harness.clock().Advance(engine::TimeSpan::FromMinutes(1));
    }
    std::optional<SelectUIStatus> outcome;
    SavedGameMetadata chosen;
    a.service->ShowSelectSavedGameUI({"Select Saved Game", 5, false, true},
                                     [&](SelectUIStatus status, const SavedGameMetadata& game) {
                                         outcome = status;
                                         chosen = game;
                                     });
    ASSERT_TRUE(a.service->ChooserShowing());
    const auto& listed = a.service->ChooserShowing()->games;
    ASSERT_EQ(listed.size(), 5u);
    EXPECT_EQ(listed.front().name, "Save5");
    EXPECT_EQ(listed.back().name, "Save1");
    // Positions refer to the list as shown. Removing 0 takes out Save5, and the list becomes Save4
    // down to Save0, five entries again.
    a.service->DeleteFromChooser(0);
    EXPECT_EQ(a.service->ChooserShowing()->games.front().name, "Save4");
    EXPECT_EQ(a.service->ChooserShowing()->games.size(), 5u) << "the oldest comes into the list";
    // Position 1 is counted in the list after the deletion, so it means Save3; before the deletion
    // it would have been Save4.
    a.service->Choose(1);
    EXPECT_FALSE(a.service->ChooserShowing());
    // Choosing closes the chooser at once, but its callback is answered in a later frame like the
    // others.
    a.Settle();
    EXPECT_EQ(outcome, SelectUIStatus::SavedGameSelected);
    EXPECT_EQ(chosen.name, "Save3");
    EXPECT_TRUE(GamesAccount(account.Path()).Versions("Save5").empty());
}

TEST_F(DesktopGamesServiceTest, AchievementsKeepTheirProgressAndListEveryOneInOrder) {
    Install a(account.Path(), installA.Path());
    ASSERT_TRUE(a.SignIn());
    std::vector<bool> answers;
    const auto note = [&answers](bool ok) { answers.push_back(ok); };
    // 40 is followed by 20: the lower report is still answered with true, but the stored progress
    // stays at 40.
    a.service->ReportProgress("second", 40, note);
    a.service->ReportProgress("second", 20, note);
    // Not among the ids in the settings, so it is answered with false and adds no entry to the
    // list below.
    a.service->ReportProgress("unknown", 100, note);
    a.service->ReportProgress("first", 100, note);
    a.Settle();
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false, true}));
    const std::vector<AchievementState> states = a.service->Achievements();
    ASSERT_EQ(states.size(), 2u);
    // "second" was reported before "first", yet "first" leads: the order is that of the settings,
    // not of the reports.
    EXPECT_EQ(states[0].id, "first");
    EXPECT_TRUE(states[0].unlocked);
    EXPECT_EQ(states[1].percent, 40) << "progress never goes back";
    EXPECT_FALSE(states[1].unlocked);
    a.service->ShowAchievementsUI();
    EXPECT_TRUE(a.service->AchievementsShowing());
}

TEST(GamesAccountTest, DamagedAndForeignFilesAreSkippedAndNamesStayInsideTheFolder) {
    ScratchFolder folder;
    GamesAccount account(folder.Path());
    std::string error;
    ASSERT_TRUE(account.AddVersion("MirotCloudData", {30, "ok"}, kOld, engine::DateTime{}, error)) << error;
    const std::filesystem::path saves = folder / "saves" / "MirotCloudData";
    // Its played time is far above the real version's 30 seconds, so if this damaged file were
    // counted it would win when the longest playtime decides.
    ScratchFolder::WriteText(saves / "broken.version", "{\"playedSeconds\": 9999, \"data\": \"zz\"}");
    ScratchFolder::WriteText(saves / "cut.version", "{\"playedSec");
    // An unfinished write is known by its name: it contains .version but does not end with it, so
    // it is not taken for a version.
    ScratchFolder::WriteText(saves / ".1-2-3.version.123.4.tmp", "half a write");
    const std::vector<SavedGameMetadata> versions = account.Versions("MirotCloudData");
    ASSERT_EQ(versions.size(), 1u);
    // Being skipped must not harm the neighbours: the one good version still gives back its bytes.
    EXPECT_EQ(account.ReadData("MirotCloudData", versions[0].version), kOld);

    // Names become folder names, so separators, dots that lead upwards and the empty name have to
    // be turned down. AddVersion is tried as well, because it must refuse by itself and not count
    // on callers to ask ValidName first.
    for (const char* name : {"../outside", "", "a/b", "..", "name with space"}) {
        EXPECT_FALSE(GamesAccount::ValidName(name)) << name;
        EXPECT_FALSE(account.AddVersion(name, {}, kOld, engine::DateTime{}, error)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "outside"));
}

}  // namespace
}  // namespace platform
