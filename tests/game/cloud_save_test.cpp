/*
 * Takes the cloud save through sign-in, saving, loading, the offer of a cloud copy, the chooser,
 * sign-out and quitting, and checks the store, the notices and the requests the test service
 * recorded. Most cases sign in, plant versions, ask for an operation and then call Answer() to let
 * the pending steps run; what is asserted before that call is the state in between. Played time
 * decides between sound copies, while damaged ones are kept out of that comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log_capture.h"
#include "game/session/session.h"
#include "tests/game/cloud_fixture.h"

namespace sarvoli {
namespace {

using platform::SavedGameStatus;

// A damaged copy, each claiming more play than the device that meets it: no bytes, bytes that are no
// record, an empty map, a record without progress, and a whole record whose version (or the record
// itself) states a played time no one can have played.
struct DamagedVersion {
    // The time stated by the version itself, apart from the one inside the encoded record.
    double playedSeconds;
    std::vector<std::uint8_t> bytes;
};

// The record passed in has to be acceptable by itself, because the entries with 1e12 and -1 reuse
// it unchanged and are damaged only by the time beside it. The last entry turns this round: a
// plausible 5000 s beside a record that claims 1e12.
std::vector<DamagedVersion> DamagedVersions(SavedData withProgress) {
    SavedData noProgress;
    noProgress.money = 5000;
    // With levelFinished at 1 the record is refused in spite of 5000 money and two toppings.
    noProgress.levelFinished = 1;
    noProgress.toppings = {{"Mirot", true}, {"Kerupuk", true}};
    SavedData playedForAges = withProgress;
    playedForAges.totalTimePlayed = 1e12f;
    return {{5000, {}},
            {5000, {0xff, 0x00, 0x13}},
            {5000, {0xa1, 0x65, 'm', 'o', 'n', 'e', 'y'}},
            {5000, std::vector<std::uint8_t>(5000, 0x81)},
            {5000, {0xa0}},
            {5000, EncodeSavedData(noProgress)},
            {1e12, EncodeSavedData(withProgress)},
            {-1, EncodeSavedData(withProgress)},
            {5000, EncodeSavedData(playedForAges)}};
}

class CloudSaveTest : public testkit::CloudFixture {
  protected:
    // This member hides the free function of the same name, so the call needs its qualifier;
    // without it the lookup would stop at this function, which takes no argument.
    static std::vector<DamagedVersion> DamagedVersions() {
        return sarvoli::DamagedVersions(RecordWithMoney(900));
    }
};

TEST_F(CloudSaveTest, TheSignInAnswerSetsBothFlagsAndTellsThePlayer) {
    struct Case {
        bool answer;
        std::string told;
    };
    for (const Case& c : {Case{true, "Signed in to Google Play Games."},
                          Case{false, "Could not sign in to Google Play Games."}}) {
        service->signInAnswer = c.answer;
        // The first case leaves the platform signed in, and ConnectToGoogle() would then start no
        // sign-in for the second. The preference below begins opposite to the expected result, so
        // the check proves that the answer wrote it.
        service->SetAuthenticated(false);
        store().googlePrefLogged = !c.answer;
        EXPECT_FALSE(cloud->ConnectToGoogle()) << "false while the sign-in runs";
        EXPECT_TRUE(cloud->SignInRunning());
        service->Answer();
        EXPECT_EQ(cloud->GoogleLoggedIn(), c.answer);
        EXPECT_EQ(store().googlePrefLogged, c.answer);
        EXPECT_EQ(cloud->LastSignInResult(), c.answer);
        EXPECT_FALSE(cloud->SignInRunning());
        EXPECT_EQ(NoticeText(), c.told);
    }
}

// Being signed in on the platform and GoogleLoggedIn() are two separate states: the call returns
// true at once because there is nothing to wait for, and leaves the second state alone.
TEST_F(CloudSaveTest, ConnectingWhileSignedInOnThePlatformStartsNoSignIn) {
    service->SetAuthenticated(true);
    EXPECT_TRUE(cloud->ConnectToGoogle());
    EXPECT_EQ(service->signIns, 0);
    EXPECT_FALSE(cloud->GoogleLoggedIn()) << "only a sign-in of this run through the cloud save counts";
}

TEST_F(CloudSaveTest, EverySavePointWritesTheRecordWithItsPlayedTimeAndDescription) {
    SignIn();
    store().money = 340;
    // The clock is pinned because the description carries the time of the save; minute 5 and
    // second 9 also show the zero padding.
    harness().clock().Set(*engine::DateTime::FromComponents(2026, 12, 23, 10, 5, 9));
    store().SaveData();
    service->Answer();
    ASSERT_EQ(service->commits.size(), 1u);
    const auto& commit = service->commits[0];
    // No frame runs between the save and this line, so the played time has not moved on and exact
    // equality holds.
    EXPECT_EQ(commit.update.playedSeconds, store().TotalTimePlayed());
    EXPECT_EQ(commit.update.description, "Saved at: 12/23/2026 10:05:09 Money: 340 k");
    const SaveDecodeResult decoded = DecodeSavedData(commit.bytes);
    ASSERT_TRUE(decoded.record);
    EXPECT_EQ(decoded.record->money, 340);
    // Comparing the whole list also shows that the save point opened the saved game exactly once.
    EXPECT_EQ(service->openSources, std::vector{platform::DataSource::ReadNetworkOnly});
    EXPECT_EQ(service->openResolutions, std::vector{platform::ConflictResolution::UseLongestPlaytime});
}

// Another device's progress, played longer, is never written over by a device that has not loaded it:
// the cloud's played seconds against this device's 600 (and the few frames since).
class CloudSaveOverTest : public CloudSaveTest, public ::testing::WithParamInterface<double> {};

TEST_P(CloudSaveOverTest, ASavePointNeverWritesOverACloudCopyPlayedLonger) {
    const double cloudPlayedSeconds = GetParam();
    const bool written = cloudPlayedSeconds <= 600;
    SavedData local = RecordWithMoney(30);
    local.totalTimePlayed = 600;
    store().savedData = local;
    // Takes the record just assigned into the running progress, so the device's played time counts
    // from 600.
    store().GrabProgress();
    SignIn();
    HoldInCloud(RecordWithMoney(900), cloudPlayedSeconds);
    store().SaveData();
    service->Answer();
    EXPECT_EQ(service->commits.size(), written ? 1u : 0u);
    // One version remains in either case; its played time tells whether it is the old copy or the
    // one just written.
    ASSERT_EQ(service->Versions().size(), 1u);
    EXPECT_EQ(service->Versions()[0].playedSeconds, written ? store().TotalTimePlayed() : cloudPlayedSeconds);
}

// 1000 is longer than the device's 600 and blocks the write, 600 is the boundary at which it still
// goes through, and 100 is plainly shorter.
INSTANTIATE_TEST_SUITE_P(CloudPlayedSeconds, CloudSaveOverTest, ::testing::Values(1000.0, 600.0, 100.0));

TEST_F(CloudSaveTest, AfterSigningOutASaveWritesOnlyTheLocalFile) {
    SignIn();
    cloud->SignOut();
    EXPECT_EQ(NoticeText(), "You have logged out, you can log-in back through the google play menu");
    // The preference has to be cleared too, since a set flag makes the next start sign the player
    // in again without a question.
    EXPECT_FALSE(store().googlePrefLogged);
    store().SaveData();
    service->Answer();
    EXPECT_TRUE(service->commits.empty());
    EXPECT_EQ(service->opens, 0);
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

TEST_F(CloudSaveTest, OfTwoConflictingVersionsTheLongerPlayedOneIsLoaded) {
    SignIn();
    HoldInCloud(RecordWithMoney(50), 500);
    // This version is added later and holds more money, 900 against 50, but was played 100 s
    // against 500, so neither order nor amount can explain the result.
    HoldInCloud(RecordWithMoney(900), 100);
    cloud->LoadCloud();
    service->Answer();
    EXPECT_EQ(store().money, 50);
    EXPECT_EQ(NoticeText(), "Cloud Data Loaded \nMoney: 50");
    EXPECT_EQ(service->Versions().size(), 1u);
}

TEST_F(CloudSaveTest, ADamagedCloudCopyIsNeverOfferedNorApplied) {
    SignIn();
    store().money = 777;
    for (const auto& [playedSeconds, bytes] : DamagedVersions()) {
        for (const bool ask : {false, true}) {
            // Each pass adds a version of its own, so the second way of reaching the copy also
            // meets one the player has not been told about.
            service->AddVersion("MirotCloudData", playedSeconds, bytes);
            notices.notice->SetActive(false);
            if (ask) {
                cloud->CheckCloudData();
            } else {
                cloud->LoadCloud();
            }
            service->Answer();
            EXPECT_EQ(store().money, 777);
            EXPECT_EQ(NoticeText(), kDamaged) << bytes.size() << " bytes, " << playedSeconds << " s";
            EXPECT_FALSE(DialogShown()) << "nothing to ask about";
        }
    }
}

// A damaged copy claiming more play than this device blocked every later write. It takes no part in the
// comparison: the first save point tells the player and writes, the ones after it only write.
TEST_F(CloudSaveTest, ADamagedCloudCopyPlayedLongerIsReplacedAndToldOnce) {
    SavedData local = RecordWithMoney(30);
    local.totalTimePlayed = 600;
    store().savedData = local;
    store().GrabProgress();
    SignIn();
    for (const auto& [playedSeconds, bytes] : DamagedVersions()) {
        service->AddVersion("MirotCloudData", playedSeconds, bytes);
        notices.notice->SetActive(false);
        store().SaveData();
        service->Answer();
        EXPECT_EQ(NoticeText(), kDamaged);
        ASSERT_EQ(service->Versions().size(), 1u);
        // The device's own record, with its 30 money, has taken the place of the damaged bytes
        // although they claimed more play.
        EXPECT_EQ(DecodeSavedData(service->Bytes(service->Versions()[0].version)).record->money, 30);

        notices.notice->SetActive(false);
        service->AddVersion("MirotCloudData", 1e12, bytes);
        store().SaveData();
        // Two save points are asked before a single Answer(), so the second is already waiting
        // when the first one's open is answered. The save after the notice is hidden again meets
        // the replaced copy and has nothing to tell.
        store().SaveData();
        service->Answer();
        EXPECT_TRUE(NoticeShown()) << "another damaged version is told too";
        notices.notice->SetActive(false);
        store().SaveData();
        service->Answer();
        EXPECT_FALSE(NoticeShown()) << "but each only once";
    }
}

TEST_F(CloudSaveTest, FailuresOfOpenReadAndCommit) {
    SignIn();
    // Zero played seconds keep this copy from outlasting the device and blocking the commit tried
    // at the end.
    HoldInCloud(RecordWithMoney(50), 0);
    store().money = 10;
    notices.notice->SetActive(false);
    service->failOpen = SavedGameStatus::NetworkError;
    cloud->LoadCloud();
    service->Answer();
    EXPECT_FALSE(NoticeShown()) << "a failed open is ignored without a word";
    EXPECT_EQ(service->reads, 0);

    // The failure stays set until it is reset; left in place, the next load would stop at the open
    // again and never reach the read.
    service->failOpen.reset();
    service->failRead = SavedGameStatus::NotFound;
    cloud->LoadCloud();
    service->Answer();
    EXPECT_EQ(NoticeText(), "Error reading game: NotFound");
    EXPECT_EQ(store().money, 10);

    engine::LogCapture log;
    service->failCommit = SavedGameStatus::InternalError;
    cloud->SaveCloud();
    store().StoreProgress();
    service->Answer();
    // A failed commit is looked for in the log as a warning, whereas the failed read above was
    // told to the player in a notice.
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "Error saving game: InternalError"));
}

TEST_F(CloudSaveTest, LoadingWhileNotSignedInOnlySaysSo) {
    store().money = 10;
    cloud->LoadCloud();
    service->Answer();
    EXPECT_EQ(NoticeText(), "Please login first");
    EXPECT_EQ(service->opens, 0);
    store().lang = 0;
    // The store's own way of loading is refused as well, and money stays at 10.
    store().LoadFromCloud();
    EXPECT_EQ(store().money, 10);
}

TEST_F(CloudSaveTest, AWriteAskedWhileALoadWaitsForItsOpenLeavesTheLoadALoad) {
    SignIn();
    HoldInCloud(RecordWithMoney(50), 0);
    store().money = 10;
    cloud->LoadCloud();
    store().SaveData();
    // Each request has to remember its own kind. By the time the load's open is answered this flag
    // already says saving, and a callback deciding by it would write where it should load.
    EXPECT_TRUE(cloud->isSaving) << "the shared flag follows the last request";
    service->Answer();
    EXPECT_EQ(store().money, 50) << "the load still loads";
    ASSERT_EQ(service->commits.size(), 1u) << "and the write still writes";
}

TEST_F(CloudSaveTest, TheQuestionStatesBothCopiesInThePlayersLanguageAndYesAppliesTheOneShown) {
    SignIn();
    SavedData cloudRecord = RecordWithMoney(340);
    cloudRecord.levelFinished = 8;
    // 779 s in all, which the question shows as 12 min: whole minutes, with the 59 s dropped.
    // Levels are shown one lower than stored, so 8 reads as 7 and the device's 13 as 12.
    cloudRecord.totalTimePlayed = 12 * 60 + 59;
    HoldInCloud(cloudRecord, cloudRecord.totalTimePlayed);
    store().money = 1200;
    store().levelFinished = 13;
    SavedData local = RecordWithMoney(1200);
    local.levelFinished = 13;
    local.totalTimePlayed = 40 * 60;
    store().savedData = local;
    store().GrabProgress();

    // The device was played longer, 2400 s against 779, and the question still comes: here the
    // choice is the player's and not the played time's.
    cloud->CheckCloudData();
    service->Answer();
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(DialogText(),
              "Do you want to continue your progress from cloud save?\n"
              "Cloud: level 7, 12 min, 340 K — this device: level 12, 40 min, 1200 K");
    notices.no->Press();
    EXPECT_EQ(store().money, 1200);

    store().lang = 0;
    // Having answered No does not use up the offer; a new check asks again, now in Indonesian.
    cloud->CheckCloudData();
    service->Answer();
    EXPECT_EQ(DialogText(),
              "Apakah anda ingin melanjutkan progress dari profil anda?\n"
              "Cloud: level 7, 12 mnt, 340 K — perangkat ini: level 12, 40 mnt, 1200 K");
    // Counted once the question is up, so the reads that built it stay out of the comparison.
    const int readsBefore = service->reads;
    notices.yes->Press();
    service->Answer();
    EXPECT_EQ(store().money, 340);
    EXPECT_EQ(store().levelFinished, 8);
    EXPECT_EQ(service->reads, readsBefore) << "the copy shown is the copy applied";
}

TEST_F(CloudSaveTest, ANeverWrittenSavedGameIsNoCopyToOffer) {
    SignIn();
    // No version was planted, so the check ends after the open, with no read and no question.
    cloud->CheckCloudData();
    service->Answer();
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(service->reads, 0);
}

TEST_F(CloudSaveTest, TheChooserLoadsTheGamesOwnSavedGameWhicheverIsChosen) {
    SignIn();
    HoldInCloud(RecordWithMoney(50), 500);
    // Played longer and richer than the game's own copy, so 50 money at the end shows that the
    // saved game's name decides.
    service->AddVersion("AnotherSave", 900, EncodeSavedData(RecordWithMoney(999)));
    store().lang = 0;
    cloud->ShowSelectUI();
    service->Answer();
    ASSERT_EQ(service->chooserRequests.size(), 1u);
    const platform::SelectUIRequest& request = service->chooserRequests[0];
    EXPECT_EQ(request.title, "Pilih Progress Tersimpan");
    EXPECT_EQ(request.maxDisplayed, 5);
    EXPECT_FALSE(request.allowCreate);
    EXPECT_TRUE(request.allowDelete);
    EXPECT_EQ(store().money, 50);

    // Closing the chooser without choosing is told to the player with the same kind of notice as a
    // failed load.
    service->chooserAnswer = platform::SelectUIStatus::UserClosedUI;
    cloud->ShowSelectUI();
    service->Answer();
    EXPECT_EQ(NoticeText(), "Error loading game data");
}

TEST_F(CloudSaveTest, TheAchievementsScreenOpensOnlyForASignedInPlayer) {
    cloud->ShowAchievement();
    EXPECT_EQ(NoticeText(), "Please login first");
    EXPECT_EQ(service->achievementScreens, 0);
    SignIn();
    cloud->ShowAchievement();
    EXPECT_EQ(service->achievementScreens, 1);
    // The platform reached through the session is the very service object the fixture handed to
    // the cloud save.
    EXPECT_EQ(CloudSave::ActivePlatform(SessionOf(world())), service.get());
}

TEST_F(CloudSaveTest, QuittingFinishesTheCloudWriteInFlight) {
    SignIn();
    store().SaveData();
    // SaveData() has only started the cloud write at this point. NotifyQuit() has to carry it
    // through without any Answer() from the test, and the zero at the end shows that no request is
    // left behind.
    ASSERT_TRUE(service->commits.empty());
    world().NotifyQuit();
    EXPECT_EQ(service->commits.size(), 1u);
    EXPECT_EQ(service->Waiting(), 0u);
}

}  // namespace
}  // namespace sarvoli
