#include "game/core/progress_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/core/time_span.h"
#include "game/core/level_manager.h"
#include "game/core/save_file.h"
#include "game/core/upgrade_mode.h"
#include "game/session/session.h"
#include "tests/game/full_record.h"
#include "tests/game/notice_probe.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// A cloud save that only records what it is asked to do.
class FakeCloudSave : public engine::Component, public platform::ICloudSave {
  public:
    // The signed-in state is fixed for the life of the fake, so a test that needs both states
    // builds two of them.
    explicit FakeCloudSave(bool signedIn) : signedIn_(signedIn) {}
    bool GoogleLoggedIn() const override { return signedIn_; }
    void SaveCloud() override { calls.push_back("SaveCloud"); }
    void LoadCloud() override { calls.push_back("LoadCloud"); }

    // Call names in the order they arrived, so a test can compare the whole list and also notice a
    // call too many.
    std::vector<std::string> calls;

  private:
    bool signedIn_;
};

class ProgressManagerTest : public testkit::ProgressFixture {
  protected:
    // A persistent object whose store has a cloud save beside it, counting the OnLoad events in `loads`.
    std::pair<ProgressManager*, FakeCloudSave*> StoreWithCloud(bool signedIn) {
        // The store is given no pointer to the cloud save; it has to find it on its own object.
        // The fake is therefore added first, so that it is already there when the store is added.
        engine::GameObject* object = world().CreateObject("Persistent");
        auto* cloud = object->AddComponent<FakeCloudSave>(signedIn);
        auto* store = object->AddComponent<ProgressManager>(testkit::ShippedCatalogue());
        store->OnLoad.Subscribe([this] { ++loads; });
        return {store, cloud};
    }

    // Not reset by StoreWithCloud. It starts at 0 in each test because googletest builds a new
    // fixture object for every test.
    int loads = 0;
};

TEST_F(ProgressManagerTest, PublishesItselfAndAsksForThirtyFramesPerSecond) {
    world().time().targetFrameRate = 60;
    ProgressManager& store = Start();
    EXPECT_EQ(SessionOf(world()).ChangeProgress(), &store);
    EXPECT_EQ(world().time().targetFrameRate, 30);
    EXPECT_EQ(store.money, testkit::ShippedCatalogue().wallet.money);
    EXPECT_EQ(store.maxBowl, 1);
    EXPECT_EQ(store.levelFinished, 1);
    EXPECT_EQ(store.allTimeRevenue, 400);
    EXPECT_EQ(store.nextLivesAdd, DateTime::MinValue());

    world().Destroy(&persistent());
    harness().Frames(1);
    EXPECT_EQ(SessionOf(world()).ChangeProgress(), nullptr);
}

TEST_F(ProgressManagerTest, LanguageComesFromTheSystemUntilASaveSaysOtherwise) {
    // Only "id" among these three gives index 0. French has no texts of its own here and gets
    // index 1, the same as English.
    EXPECT_EQ(Start("id").lang, 0);
    EXPECT_EQ(Start("en").lang, 1);
    EXPECT_EQ(Start("fr").lang, 1);

    store().SaveData();  // an English save
    // The device language gives 0 first, and the saved 1 replaces it only when LoadData applies
    // the record, so the language can change between start and load.
    ProgressManager& indonesianDevice = Start("id");
    EXPECT_EQ(indonesianDevice.lang, 0);
    indonesianDevice.LoadData();
    EXPECT_EQ(indonesianDevice.lang, 1);
}

// Stores at 100 s and 300 s after start add 100 s and then 200 s: 300 s were played, not 400.
TEST_F(ProgressManagerTest, EveryStoreAddsTheSecondsSinceThePreviousOne) {
    harness().Seconds(100);
    store().StoreProgress();
    EXPECT_FLOAT_EQ(store().TotalTimePlayed(), 100);
    harness().Seconds(200);
    store().StoreProgress();
    EXPECT_FLOAT_EQ(store().TotalTimePlayed(), 300);
    EXPECT_FLOAT_EQ(store().savedData->totalTimePlayed, 300);
    store().StoreProgress();
    EXPECT_FLOAT_EQ(store().TotalTimePlayed(), 300) << "a store at once after another adds nothing";
}

// A save counted the old way, every store adding the whole run, loads with its figure as it is; from then
// on only real play is added.
TEST_F(ProgressManagerTest, AnInflatedPlayedTimeOnDiskLoadsAsItIs) {
    SavedData inflated;
    inflated.levelFinished = 3;
    inflated.lives = 5;
    inflated.maxBowl = 1;
    inflated.totalTimePlayed = 13.7e6f;
    store().savedData = inflated;
    store().SaveLocal();
    ProgressManager& restarted = Start("en");
    restarted.LoadData();
    EXPECT_FLOAT_EQ(restarted.TotalTimePlayed(), 13.7e6f);
    harness().Seconds(64);
    restarted.StoreProgress();
    EXPECT_FLOAT_EQ(restarted.TotalTimePlayed(), 13.7e6f + 64);
}

TEST_F(ProgressManagerTest, FindsCatalogueRecordsByExactName) {
    ProgressManager& store = this->store();
    // Fatal on purpose, because the lines below dereference results of the same look-up.
    ASSERT_NE(store.GetTopping("Cabe"), nullptr);
    EXPECT_EQ(store.GetTopping(Topping::Cabe), store.GetTopping("Cabe"));
    EXPECT_EQ(store.GetTopping(Topping::Mirot)->Name(), "Mirot");
    EXPECT_EQ(store.GetTopping(Topping::OrangeJuice)->Name(), "OrangeJuice");
    // A name that differs only in case is a miss, and a miss is a null pointer. Callers have to
    // check it before use, the more so when the name comes from data.
    EXPECT_EQ(store.GetTopping("cabe"), nullptr);
    EXPECT_EQ(store.GetTopping(Topping::Mangkok), nullptr) << "the bowl set has its own table";
    EXPECT_EQ(store.GetTopping(""), nullptr);
}

TEST_F(ProgressManagerTest, DisplayNamesFollowTheLanguageIndexAtEachRead) {
    ProgressManager& store = this->store();
    const Toppings& crackers = *store.GetTopping(Topping::Kerupuk);
    store.lang = 1;
    EXPECT_EQ(crackers.GetLang(SessionOf(world())), "Crackers");
    EXPECT_EQ(store.bowlData.GetString(SessionOf(world())), "an extra bowl");
    store.lang = 0;
    EXPECT_EQ(crackers.GetLang(SessionOf(world())), "Kerupuk");
    EXPECT_EQ(store.bowlData.GetString(SessionOf(world())), "mangkok tambahan");
}

TEST_F(ProgressManagerTest, UpgradeLaddersEndAtSixteenPortionsAndSevenSeconds) {
    // The first rung of each ladder has to equal what Mirot starts with in the catalogue, so
    // editing the catalogue or a ladder alone fails here.
    EXPECT_EQ(store().amountUpgrade.front(), store().GetTopping(Topping::Mirot)->amount);
    EXPECT_EQ(store().refillTimeUpgrade.front(), store().GetTopping(Topping::Mirot)->refillTime);
    EXPECT_EQ(store().amountUpgrade.back(), 16);
    EXPECT_EQ(store().refillTimeUpgrade.back(), 7);
}

// These strings are the keys of lastBuyTimer and nextBuyTimer in the saved record. If their form
// changed, timers in existing saves would no longer be found under the new keys. The bowl set is
// the exception to the pattern: its key is the bare item name without a mode.
TEST_F(ProgressManagerTest, TimerKeysJoinTheItemNameAndTheMode) {
    EXPECT_EQ(TimerKey(Topping::Cabe, UpgradeMode::AMOUNT), "Cabe_amount");
    EXPECT_EQ(TimerKey(store().GetTopping(Topping::Kerupuk)->Name(), UpgradeMode::BUY), "Kerupuk_buy");
    EXPECT_EQ(TimerKey(Topping::OrangeJuice, UpgradeMode::REFILL), "OrangeJuice_refill");
    EXPECT_EQ(kBowlSetTimerKey, ToppingName(Topping::Mangkok));
}

// One scene change and the number of dialogs it should bring up.
struct TitleScreenCase {
    const char* scene;
    // An empty value leaves the setting unwritten, which is a different case from a stored 0.
    std::optional<int> privacyPref;
    int dialogsShown;
};

class PrivacyDialogTest : public testkit::ProgressFixture,
                          public ::testing::WithParamInterface<TitleScreenCase> {};

TEST_P(PrivacyDialogTest, ShownOnTheTitleScreenUntilAnswered) {
    const TitleScreenCase& entry = GetParam();
    // The level manager has to exist before the store, which is given no pointer to it and is
    // expected to hold it as soon as it has been added.
    engine::GameObject* changerObject = world().CreateObject("LevelManager");
    auto* changer = changerObject->AddComponent<LevelManager>();
    if (entry.privacyPref) {
        // Written before the store is created, so the result does not depend on whether the store
        // reads the setting at start or at the scene change.
        world().application().Settings().SetInt("PrivacyPref", *entry.privacyPref);
    }
    ProgressManager& store =
        *world().CreateObject("Store")->AddComponent<ProgressManager>(testkit::ShippedCatalogue());
    EXPECT_EQ(store.LevelManager(), changer);
    int shown = 0;
    store.SetPrivacyDialogActivator([&shown] { ++shown; });
    // The event is raised by hand, so no scene is loaded and the scene name is the only input.
    changer->OnChangeScene.Invoke(entry.scene);
    EXPECT_EQ(shown, entry.dialogsShown);
}

// Only a stored 1 counts as an answer: unset, 0 and 2 each bring the dialog up once. The last two
// rows leave the question unanswered and still expect no dialog, because another scene or a name
// in different case does not match.
INSTANTIATE_TEST_SUITE_P(
    Scenes, PrivacyDialogTest,
    ::testing::Values(TitleScreenCase{"TitleScreen", std::nullopt, 1}, TitleScreenCase{"TitleScreen", 0, 1},
                      TitleScreenCase{"TitleScreen", 2, 1}, TitleScreenCase{"TitleScreen", 1, 0},
                      TitleScreenCase{"MenuScreen", 0, 0}, TitleScreenCase{"titlescreen", 0, 0}));

TEST_F(ProgressManagerTest, DestroyedStoreStopsListeningToSceneChanges) {
    auto* changer = world().CreateObject("LevelManager")->AddComponent<LevelManager>();
    engine::GameObject* object = world().CreateObject("Store");
    ProgressManager& store = *object->AddComponent<ProgressManager>(testkit::ShippedCatalogue());
    store.SetPrivacyDialogActivator([] { FAIL() << "a destroyed store answered a scene change"; });
    // The one listener is the store's own subscription, so the 0 at the end proves that the store
    // removed it. A subscription left behind would call into a destroyed object at the next scene
    // change.
    EXPECT_EQ(changer->OnChangeScene.ListenerCount(), 1u);
    world().Destroy(object);
    harness().Frames(1);
    EXPECT_EQ(changer->OnChangeScene.ListenerCount(), 0u);
}

TEST_F(ProgressManagerTest, ConfigurationReachesTheAdsAndTheListeners) {
    ProgressManager& store = this->store();
    // Both callbacks write to one journal, so the comparison also fixes their order: the ads are
    // initialised before the listeners hear that the configuration is ready.
    std::vector<std::string> journal;
    store.SetAdsInitializer([&journal](const std::vector<AdsProvider>& order) {
        journal.push_back("ads:" + std::to_string(order.size()) + ":" +
                          std::to_string(static_cast<int>(order[0])));
    });
    store.OnConfigReady.Subscribe([&journal](const RemoteConfig& config) {
        // std::to_string writes a floating-point value with six decimals, hence "10.000000" below.
        journal.push_back("ready:" + std::to_string(config.NextAdsTimer));
    });
    // The optional stays empty until OnConfigLoaded, which lets callers tell "not arrived yet"
    // from a configuration with default values.
    EXPECT_FALSE(store.RemoteConfigValue());

    store.OnConfigLoaded(RemoteConfig{{AdsProvider::Appodeal, AdsProvider::Yodo1}, 10});
    EXPECT_EQ(journal, (std::vector<std::string>{"ads:2:1", "ready:10.000000"}));
    ASSERT_TRUE(store.RemoteConfigValue());
    EXPECT_EQ(store.RemoteConfigValue()->AdsOrder.front(), AdsProvider::Appodeal);

    // The wait is the NextAdsTimer of the configuration just delivered, in minutes, counted from
    // the clock's current time.
    store.IncreaseAdsTimer();
    EXPECT_EQ(store.nextAdTime, harness().clock().Now() + TimeSpan::FromMinutes(10));
}

TEST_F(ProgressManagerTest, LivesPeriodStartsOnlyWhenNoneIsRunning) {
    ProgressManager& store = this->store();
    store.minutesAddLives = 15;
    const DateTime now = harness().clock().Now();
    store.SetNextLivesAdd();
    EXPECT_EQ(store.nextLivesAdd, now + TimeSpan::FromMinutes(15));
    harness().clock().Advance(TimeSpan::FromMinutes(5));
    // Five minutes into the period a restart would give now + 20 minutes. The value stays at now +
    // 15, so repeated calls cannot push the next life further away.
    store.SetNextLivesAdd();
    EXPECT_EQ(store.nextLivesAdd, now + TimeSpan::FromMinutes(15));
}

TEST_F(ProgressManagerTest, SaveWithoutCloudWritesOnlyTheLocalFile) {
    // A precondition of the test: the default fixture has no cloud save, so the save must cope
    // with a null cloudSave.
    ASSERT_EQ(store().cloudSave, nullptr);
    store().money = 321;
    store().SaveData();
    // Comparing the whole folder listing also shows that no temporary file remains beside the
    // save.
    EXPECT_EQ(folder_.EntryNames(), (std::vector<std::string>{"savedata.dat"}));
    EXPECT_EQ(Start().LoadLocal()->money, 321);
}

TEST_F(ProgressManagerTest, CloudCopyIsWrittenOnlyWhileSignedIn) {
    for (const bool signedIn : {false, true}) {
        auto [store, cloud] = StoreWithCloud(signedIn);
        ASSERT_EQ(store->cloudSave, cloud);
        store->SaveData();
        // The local file is expected in both passes; the cloud copy comes in addition to it and
        // never replaces it.
        EXPECT_TRUE(std::filesystem::exists(SavePath()));
        EXPECT_EQ(cloud->calls,
                  signedIn ? std::vector<std::string>{"SaveCloud"} : std::vector<std::string>{});
    }
}

TEST_F(ProgressManagerTest, LoadFromCloudWhileSignedOutOnlySaysSo) {
    testkit::NoticeProbe notices(world());
    auto [store, cloud] = StoreWithCloud(false);
    store->lang = 0;
    store->money = 77;
    store->StoreProgress();
    store->money = 5;
    store->LoadFromCloud();
    EXPECT_EQ(notices.Text(), testkit::ShippedTexts().googleNotSignedIn[0]);
    EXPECT_TRUE(cloud->calls.empty());
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(store->money, 5);
}

TEST_F(ProgressManagerTest, LoadFromCloudWhileSignedInAsksTheCloudAndReappliesTheRecord) {
    auto [storePointer, cloud] = StoreWithCloud(true);
    ProgressManager& store = *storePointer;
    store.LoadFromCloud();
    EXPECT_EQ(loads, 0) << "nothing stored or loaded yet, so nothing to re-apply";
    store.money = 77;
    store.StoreProgress();
    store.money = 5;
    store.LoadFromCloud();
    EXPECT_EQ(cloud->calls, (std::vector<std::string>{"LoadCloud", "LoadCloud"}));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(store.money, 77);
}

TEST_F(ProgressManagerTest, StartWithoutSaveAppliesNothing) {
    // Switched on before the store starts, since the store's own debugMode is expected to be set
    // right after Start.
    engine::log::SetDebugMode(true);
    engine::LogCapture log;
    ProgressManager& store = Start();
    ASSERT_TRUE(store.debugMode);
    store.OnLoad.Subscribe([this] { ++loads; });
    // A value that differs from the catalogue's would be overwritten if LoadData applied some
    // default record when there is no file.
    store.money = 55;
    store.LoadData();
    EXPECT_FALSE(store.savedData);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(store.money, 55);
    EXPECT_TRUE(log.Contains(engine::log::Level::Debug, "Savedata found: false"));
}

TEST_F(ProgressManagerTest, LoadedSaveRaisesOnLoadOnce) {
    store().SaveData();
    engine::log::SetDebugMode(true);
    engine::LogCapture log;
    ProgressManager& store = Start();
    // Subscribed before LoadData because the event is raised during that call; a later subscriber
    // would miss it.
    store.OnLoad.Subscribe([this] { ++loads; });
    store.LoadData();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(log.Contains(engine::log::Level::Debug, "Savedata found: true"));
    // The logged number is the count of OnLoad listeners, here the single subscription made above.
    EXPECT_TRUE(log.Contains(engine::log::Level::Debug, "Invoking OnLoad Event, number subs: 1"));
}

TEST_F(ProgressManagerTest, DebugLinesAreWrittenOnlyInDebugMode) {
    engine::LogCapture log;
    // The same call writes debug lines in the two tests before this one, so the zero count is due
    // to the mode alone.
    store().LoadData();
    EXPECT_FALSE(store().debugMode);
    EXPECT_EQ(log.Count(engine::log::Level::Debug), 0);
}

// Save, quit, start again, load: every value of the record comes back, timer keys of running upgrades
// and date-times to the tick included.
TEST_F(ProgressManagerTest, EverythingSurvivesARestart) {
    // A time after every purchase of the record began, and a refill within its period.
    const DateTime now = *DateTime::FromComponents(2026, 3, 14, 16, 0, 0);
    SavedData original = testkit::FullRecord();
    // A wait further ahead than the game could have set would be shortened on loading, and the
    // comparison with the original at the end would then fail.
    original.nextLivesAdd = now + TimeSpan::FromMinutes(5);
    harness().clock().Set(now);
    ProgressManager& first = store();
    // Placing the record in savedData and calling GrabProgress fills the live fields without a
    // file, so the later SaveData has to collect each value from those fields again.
    first.savedData = original;
    first.GrabProgress();
    harness().Seconds(2);
    first.SaveData();
    // Read after SaveData, because saving itself adds play time; an earlier reading would be lower
    // than the value in the file.
    const float playedWhenSaved = first.TotalTimePlayed();

    // An Indonesian device starts with index 0, so the 1 expected below can only come from the
    // save.
    ProgressManager& second = Start("id");
    // Put back to the moment the record was prepared for, so the saved waits are judged against
    // the same time as before.
    harness().clock().Set(now);
    second.LoadData();
    harness().Frames(1);
    EXPECT_EQ(second.TotalTimePlayed(), playedWhenSaved);
    EXPECT_EQ(second.lang, 1);
    EXPECT_EQ(second.lastBuyTimer.at("Cabe_amount").Ticks(), original.lastBuyTimer.at("Cabe_amount").Ticks());
    EXPECT_EQ(second.nextBuyTimer.at("Mangkok"), original.nextBuyTimer.at("Mangkok"));
    EXPECT_EQ(second.GetTopping(Topping::Cakwe)->amount, original.amounts.at("Cakwe"));
    EXPECT_EQ(second.GetTopping(Topping::Kerupuk)->owned, original.toppings.at("Kerupuk"));

    second.StoreProgress();
    SavedData reread = *second.savedData;
    EXPECT_GT(reread.totalTimePlayed, original.totalTimePlayed);
    // StoreProgress adds play time again, so the total is the one field that must differ. It is
    // evened out here and everything else goes through a single equality check, which fails for a
    // field lost on the way.
    reread.totalTimePlayed = original.totalTimePlayed;
    EXPECT_EQ(reread, original);
}

TEST_F(ProgressManagerTest, RecordWithoutAnItemKeepsThatItemsCatalogueValues) {
    ProgressManager& store = this->store();
    store.StoreProgress();
    store.savedData->toppings.erase("Emping");
    store.savedData->amounts.erase("Emping");
    // Only this table keeps an entry for the item. Each table is consulted separately, so the
    // refill time becomes 9 while ownership and amount are left alone.
    store.savedData->refillTime["Emping"] = 9;
    // Set after StoreProgress, so these values are not in the record. What an absent entry keeps
    // is whatever the item holds at that moment, here true and 10.
    store.GetTopping(Topping::Emping)->owned = true;
    store.GetTopping(Topping::Emping)->amount = 10;
    store.GrabProgress();
    EXPECT_TRUE(store.GetTopping(Topping::Emping)->owned);
    EXPECT_EQ(store.GetTopping(Topping::Emping)->amount, 10);
    EXPECT_EQ(store.GetTopping(Topping::Emping)->refillTime, 9);
}

TEST_F(ProgressManagerTest, DeletedSaveStartsANewPlayer) {
    store().SaveData();
    store().DeleteSave();
    EXPECT_FALSE(store().LocalSaveExists());
    ProgressManager& next = Start();
    next.LoadData();
    EXPECT_FALSE(next.savedData);
}

// A save that cannot be written (here: something that is not a file stands where the save goes) is
// logged with the path and the reason; the game goes on and nothing in the way is touched.
TEST_F(ProgressManagerTest, FailedWriteIsLoggedAndTheGameGoesOn) {
    std::filesystem::create_directory(SavePath());
    // With a file inside, the directory cannot be deleted by a plain remove, and the unchanged
    // content shows that saving did not clear it away.
    engine::testkit::ScratchFolder::WriteText(SavePath() / "keep", "x");
    engine::LogCapture log;
    store().StoreProgress();
    EXPECT_FALSE(store().SaveLocal());
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, SavePath().string()));
    EXPECT_EQ(engine::testkit::ScratchFolder::ReadText(SavePath() / "keep"), "x");
    EXPECT_EQ(folder_.EntryNames(), (std::vector<std::string>{"savedata.dat"}))
        << "no temporary file is left";
    // SaveData returns no result to test. This step passes if the failure neither throws nor stops
    // the following frame.
    store().SaveData();
    harness().Frames(1);
}

// A clock set years ahead and then back would block the player for years; loading brings every wait
// back to what the game itself could have set, and says so in the log. The file is the player's own, so
// nothing is kept aside.
TEST_F(ProgressManagerTest, WaitsSavedFarInTheFutureComeBackOnLoading) {
    const DateTime now = harness().clock().Now();
    const DateTime yearsAhead = now + TimeSpan::FromDays(5 * 365);
    ProgressManager& first = store();
    first.nextAdTime = yearsAhead;
    first.nextLivesAdd = yearsAhead;
    first.lastBuyTimer["Kerupuk_amount"] = yearsAhead;
    first.nextBuyTimer["Kerupuk_amount"] = yearsAhead + TimeSpan::FromMinutes(20);
    first.SaveData();

    ProgressManager& second = Start();
    engine::LogCapture log;
    second.LoadData();
    EXPECT_EQ(second.nextAdTime, now + TimeSpan::FromMinutes(kLongestAdWaitMinutes))
        << "the longest wait a configuration sets";
    EXPECT_EQ(second.nextLivesAdd, now + TimeSpan::FromMinutes(second.minutesAddLives));
    EXPECT_EQ(second.lastBuyTimer.at("Kerupuk_amount"), now);
    EXPECT_EQ(second.nextBuyTimer.at("Kerupuk_amount"), now + TimeSpan::FromMinutes(20));
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "Kerupuk_amount"));
    EXPECT_EQ(folder_.EntryNames(), (std::vector<std::string>{"savedata.dat"}));
}

// The save is loaded before this run's configuration arrives: a wait started under a configuration
// longer than the built-in one is kept as it is, whatever this run's configuration turns out to be.
TEST_F(ProgressManagerTest, AnAdWaitLongerThanTheBuiltInOneIsKeptOnLoading) {
    const DateTime now = harness().clock().Now();
    store().OnConfigLoaded(RemoteConfig{{}, 75});
    store().IncreaseAdsTimer();
    store().SaveData();
    for (const bool configurationFirst : {false, true}) {
        ProgressManager& next = Start();
        if (configurationFirst) {
            next.OnConfigLoaded(RemoteConfig{{}, 10});
        }
        next.LoadData();
        EXPECT_EQ(next.nextAdTime, now + TimeSpan::FromMinutes(75)) << configurationFirst;
    }
}

// A record from outside (an edited file, the cloud) with values no game reaches is made playable before
// it is applied: here a language index past the table and no bowl on the counter.
TEST_F(ProgressManagerTest, AppliedRecordIsMadePlayable) {
    // Produces a complete record first, so the three values changed below are the only unusual
    // ones in it.
    store().StoreProgress();
    store().savedData->lang = 9;
    store().savedData->maxBowl = -3;
    store().savedData->currentAmountLevel["Cabe"] = 40;
    engine::LogCapture log;
    store().GrabProgress();
    EXPECT_EQ(store().lang, 1);
    EXPECT_EQ(store().maxBowl, 1);
    // The level is lowered from 40 to 5 and its entry stays in the table. In the same way maxBowl
    // goes from -3 to 1.
    EXPECT_EQ(store().currentAmountLevel.at("Cabe"), 5);
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "lang: 9 became 1"));
}

// Stands for a focus handler that changes the player's state as the focus goes (a pause, say), placed
// after the store so that its handler runs after the store's.
class ChangesMoneyOnFocusLoss : public engine::Component {
  public:
    // Only a reference is kept, so the store must outlive this component; the test puts both on
    // the same persistent object.
    explicit ChangesMoneyOnFocusLoss(ProgressManager& store) : store_(store) {}
    void OnApplicationFocus(bool focused) override {
        if (!focused) {
            store_.money = 4321;
        }
    }

  private:
    ProgressManager& store_;
};

// The money a fresh run on the same folder finds, or nothing without a save file.
class SavePointTest : public testkit::ProgressFixture {
  protected:
    std::optional<int> MoneyInTheFile() {
        // Reading the file directly leaves the running store and its save points untouched, which
        // starting another store would not.
        const SaveFile::ReadOutcome outcome = SaveFile(SavePath()).Read(harness().clock().Now());
        return outcome.record ? std::optional<int>(outcome.record->money) : std::nullopt;
    }
};

TEST_F(SavePointTest, LosingFocusSavesAtTheEndOfThatFrameAfterEveryFocusHandler) {
    store().LoadData();
    // Added to the store's own object after the store, which gives the handler order the test
    // needs.
    persistent().AddComponent<ChangesMoneyOnFocusLoss>(store());
    store().money = 250;
    harness().Focus(false);
    harness().Frames(1);
    // The store's handler runs while money is 250, and the second handler then sets 4321. Writing
    // inside the first handler would leave 250 in the file, so the write has to wait for the end
    // of the frame.
    EXPECT_EQ(MoneyInTheFile(), 4321);
    store().money = 7;
    harness().Focus(true);
    harness().Frames(2);
    EXPECT_EQ(MoneyInTheFile(), 4321) << "gaining focus saves nothing";
}

// A paused level has stopped scaled time; the save on losing focus does not wait for it.
TEST_F(SavePointTest, LosingFocusWhilePausedSavesAsWell) {
    store().LoadData();
    world().time().timeScale = 0;
    store().money = 31;
    harness().Focus(false);
    harness().Frames(1);
    EXPECT_EQ(MoneyInTheFile(), 31);
}

TEST_F(SavePointTest, ClosingTheWindowSaves) {
    store().LoadData();
    store().money = 612;
    world().application().Quit();
    // Both calls are needed: NotifyQuit without a preceding Quit saves nothing, as the next test
    // shows. No frame runs in between, so the file must be written by the time NotifyQuit returns.
    world().NotifyQuit();
    EXPECT_EQ(MoneyInTheFile(), 612);
}

// The automation driver's quit ends the run without the application asking to quit; like a frame limit it
// saves nothing, so that a test of the save points sees only them.
TEST_F(SavePointTest, ARunEndedByItsControllerSavesNothing) {
    store().LoadData();
    store().money = 612;
    world().NotifyQuit();
    EXPECT_EQ(MoneyInTheFile(), std::nullopt);
}

// A focus loss or a quit during start-up, before the save file has been read, must not replace the
// player's file with a new player's values.
TEST_F(SavePointTest, NothingIsSavedBeforeTheSaveHasBeenLoaded) {
    store().money = 9000;
    // This store has not loaded either, yet an explicit SaveData writes. Only the automatic save
    // points wait for LoadData.
    store().SaveData();
    ProgressManager& next = Start();
    // Had the focus loss or the quit saved, the file would now hold 1 in place of 9000.
    next.money = 1;
    harness().Focus(false);
    harness().Frames(1);
    world().application().Quit();
    world().NotifyQuit();
    EXPECT_EQ(MoneyInTheFile(), 9000);
}

TEST_F(SavePointTest, AfterTheSaveIsDeletedNeitherFocusNorQuitWritesItBack) {
    // Loading switches the save points on, so DeleteSave has to switch them off again. Without
    // that, the quit would bring the deleted save back from memory.
    store().LoadData();
    store().SaveData();
    store().DeleteSave();
    harness().Focus(false);
    harness().Frames(1);
    world().application().Quit();
    world().NotifyQuit();
    EXPECT_FALSE(store().LocalSaveExists());
}

// A save that cannot be written (something that is not a file stands where the save goes) is told to the
// player once; the save points go on trying, and once one has worked a new failure is told again.
TEST_F(SavePointTest, AFailedSaveIsToldOnceUntilASaveWorks) {
    testkit::NoticeProbe notices(world());
    engine::LogCapture log;
    std::filesystem::create_directory(SavePath());
    store().SaveData();
    // The notice is looked for one frame after the failed save, not directly after the call.
    harness().Frames(1);
    EXPECT_TRUE(notices.Showing());
    EXPECT_EQ(notices.Text(), testkit::ShippedTexts().saveFailed[1]);
    notices.Dismiss();
    store().SaveData();
    harness().Frames(1);
    EXPECT_FALSE(notices.Showing()) << "told once";

    // The directory is empty this time, so a plain remove clears the way for the next save.
    std::filesystem::remove(SavePath());
    store().money = 55;
    store().SaveData();
    EXPECT_EQ(MoneyInTheFile(), 55) << "the next save point tried again";
    // The good save is removed and the obstacle put back. The sequence is fail and tell, fail and
    // stay silent, succeed, fail and tell again.
    std::filesystem::remove(SavePath());
    std::filesystem::create_directory(SavePath());
    store().SaveData();
    harness().Frames(1);
    EXPECT_TRUE(notices.Showing()) << "a new failure after a save that worked";
}

TEST_F(SavePointTest, AFailedSaveIsToldAsSoonAsTheNoticeManagerExists) {
    std::filesystem::create_directory(SavePath());
    engine::LogCapture log;
    store().SaveData();
    harness().Frames(1);
    // The notice probe is created a frame after the failure, so the store has to keep the untold
    // failure until there is something to show it with.
    testkit::NoticeProbe notices(world());
    harness().Frames(1);
    EXPECT_EQ(notices.Text(), testkit::ShippedTexts().saveFailed[1]);
}

}  // namespace
}  // namespace sarvoli
