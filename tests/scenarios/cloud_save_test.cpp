#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/bot/level_bot.h"
#include "app/desktop_games.h"
#include "engine/core/data_folder.h"
#include "engine/core/settings_store.h"
#include "engine/sdl/ttf_text_measurer.h"
#include "engine/ui/text_fit_check.h"
#include "engine/ui/ui_system.h"
#include "game/core/constants.h"
#include "game/core/level_manager.h"
#include "game/core/progress_manager.h"
#include "game/core/save_codec.h"
#include "game/core/text_size.h"
#include "game/session/session.h"
#include "platform/playgames/games_account.h"
#include "tests/scenarios/game_driver.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli {
namespace {

constexpr std::int64_t kLevelFrames = 30 * 60 * 12;
constexpr const char* kDialogYes = "/Persistent/NoticeManager/DialogBox/Panel/Yes";
constexpr const char* kDialogNo = "/Persistent/NoticeManager/DialogBox/Panel/No";
constexpr const char* kDialogText = "/Persistent/NoticeManager/DialogBox/Panel/DialogText";
constexpr const char* kNotice = "/Persistent/NoticeManager/Notice";

// One install of the game: its own data folder, the games account shared with the other install.
class Install {
  public:
    Install(std::filesystem::path account)
        : account_(std::move(account)), data_(engine::MakeTemporaryDataFolder()) {}
    ~Install() {
        Close();
        std::filesystem::remove_all(data_);
    }

    // Starts the game (again) on this install's save and waits for the title screen.
    void Launch() {
        Close();
        SceneOptions options;
        options.introSeconds = 0.1;
        const std::filesystem::path account = account_;
        options.makeGamesService = [account](engine::Scene& persistent) {
            return app::MakeDesktopGamesService(persistent, account, testkit::ShippedGameAssets()->screens);
        };
        engine::HarnessConfig config;
        config.buildList = MakeGameBuildList(testkit::ShippedGameAssets(), options);
        config.dataFolder = data_;
        game_ = std::make_unique<engine::Harness>(std::move(config));
        driver_ = std::make_unique<testkit::GameDriver>(*game_);
        Run("wait //StartButton");
        // A new install's privacy question comes first; the games service asks once it is answered.
        if (driver_->Ask("get //AgreeButton")["active"] == true) {
            Run("seconds 1");
            Run("tap //AgreeButton");
            Run("seconds 1");
        }
    }
    // The window closes: the program's quit, saves and the cloud write included.
    void Close() {
        if (game_) {
            game_->world().application().Quit();
            game_->world().NotifyQuit();
        }
        driver_.reset();
        game_.reset();
    }

    nlohmann::json Run(const std::string& command) { return driver_->Run(command); }
    // Real seconds since this launch.
    double SecondsRunning() const { return game_->world().time().unscaledTime; }
    const ProgressManager& Progress() const { return *SessionOf(game_->world()).Progress(); }
    nlohmann::json State() { return Run("state"); }
    std::string Dialog() { return Run(std::string("get ") + kDialogText)["text"]; }

    // From the title to the menu, a save point; a new player's menu tour is skipped.
    void OpenMenu() {
        Run("tap //StartButton");
        Run("wait //LevelGrid/Level01");
        Run("seconds 1");
        if (driver_->Ask("get //MenuTutorial/Page0/SkipButton")["active"] == true) {
            Run("tap //MenuTutorial/Page0/SkipButton");
        }
        DeclineTheBonusStageOffer();
    }
    // The menu's bonus-stage offer comes up in some visits; declined, the menu is the test's own.
    void DeclineTheBonusStageOffer() {
        if (driver_->Ask("get //BonusStagePanel")["active"] == true) {
            Run("tap //LaterButton");
        }
    }
    void BackToTitle() {
        Run("tap //NavigationBar/BackButton");
        Run("wait //StartButton");
    }
    // The level's button on the menu, then the bot plays it, then the result's way back to the menu.
    void PlayLevel(int level) {
        Run(fmt::format("tap //LevelGrid/Level{:02}", level));
        Run("wait //PauseButton 15");
        bot::PlayUntilCounted(*game_, kLevelFrames);
        // Straight back, as the campaign bot goes: the result's own button would wait for an interstitial.
        SessionOf(game_->world())
            .ChangeProgress()
            ->LevelManager()
            ->ChangeLevel(std::string(Constants::MenuScreen));
        Run("wait //LevelGrid/Level01 15");
        Run("seconds 1");
        DeclineTheBonusStageOffer();
    }
    void SignInFromMenu() {
        DeclineTheBonusStageOffer();
        Run("tap //GoogleSignInButton");
        Run("wait //SignInScreen/Card/SignInButton");
        Run("tap //SignInScreen/Card/SignInButton");
        Run("seconds 1");
        DismissNotice();
    }
    void DismissNotice() { Run("tap //Notice/Panel/MsgBox"); }
    void OpenAchievements() {
        Run("tap //AchievementsButton");
        Run("wait //AchievementsScreen/Card/CloseButton");
    }
    // The largest text size, from the next launch, with texts measured in the fonts they are drawn in.
    void UseLargestText() {
        engine::SettingsStore settings(data_ / "settings.json");
        settings.Load();
        ASSERT_TRUE(TextSize::Store(settings, TextSize::kPercents.back()));
    }
    std::vector<std::string> TextFitProblems() {
        game_->world().Module<engine::UiSystem>().SetTextMeasurer(
            std::make_shared<engine::TtfTextMeasurer>());
        Run("frames 2");
        std::vector<std::string> problems;
        for (const engine::TextFitProblem& problem : engine::FindTextFitProblems(game_->world())) {
            problems.push_back(engine::DescribeTextFitProblem(problem));
        }
        return problems;
    }
    // A player who comes back with this record on the device (the menu tour done, so nothing is asked).
    void HoldLocally(const SavedData& record) {
        const std::vector<std::uint8_t> bytes = EncodeSavedData(record);
        std::ofstream(data_ / "savedata.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // A player who comes back with this record, signs in on the menu and opens the menu again, whose first
    // frame reports the achievements the lifetime counters unlock.
    void ComeBackSignedIn(const SavedData& record) {
        HoldLocally(record);
        Launch();
        OpenMenu();
        SignInFromMenu();
        BackToTitle();
        OpenMenu();
        Run("seconds 1");
    }

  private:
    std::filesystem::path account_;
    std::filesystem::path data_;
    std::unique_ptr<engine::Harness> game_;
    std::unique_ptr<testkit::GameDriver> driver_;
};

class CloudSaveScenarioTest : public ::testing::Test {
  protected:
    CloudSaveScenarioTest() : account(engine::MakeTemporaryDataFolder()) {}
    ~CloudSaveScenarioTest() override { std::filesystem::remove_all(account); }

    // Another device's version of the saved game, as the account holds it.
    void PlantVersion(double playedSeconds, const std::vector<std::uint8_t>& bytes) const {
        std::string error;
        ASSERT_TRUE(platform::GamesAccount(account).AddVersion(
            "MirotCloudData", {playedSeconds, "another device"}, bytes, engine::DateTime{}, error))
            << error;
    }
    // The one version the account holds, decoded, with its played time.
    std::pair<double, std::optional<SavedData>> HeldVersion() const {
        const platform::GamesAccount shared(account);
        const std::vector<platform::SavedGameMetadata> versions = shared.Versions("MirotCloudData");
        EXPECT_EQ(versions.size(), 1u);
        if (versions.empty()) {
            return {0, std::nullopt};
        }
        const auto bytes = shared.ReadData("MirotCloudData", versions[0].version);
        return {versions[0].playedSeconds, bytes ? DecodeSavedData(*bytes).record : std::nullopt};
    }

    std::filesystem::path account;
};

// A returning player's record in `lang` with these lifetime counters, three levels finished.
SavedData LifetimeRecord(int lang, int revenue, int customersServed, std::map<std::string, int> stars) {
    SavedData record;
    record.lives = 5;
    record.levelFinished = 3;
    record.menuTutsDone = true;
    record.lang = lang;
    record.allTimeRevenue = revenue;
    record.allTimeCustServe = customersServed;
    record.starsAchieved = std::move(stars);
    return record;
}

// A record of some progress: four levels finished with stars, in English.
SavedData PlayedRecord(int money, float playedSeconds) {
    SavedData record;
    record.money = money;
    record.token = 7;
    record.lives = 5;
    record.maxBowl = 1;
    record.levelFinished = 5;
    record.menuTutsDone = true;
    record.gameTutsDone = true;
    record.lang = kEnglish;
    record.starsAchieved = {{"Level01", 3}, {"Level02", 2}, {"Level03", 1}, {"Level04", 3}};
    record.totalTimePlayed = playedSeconds;
    return record;
}

// Cloud copies found damaged: one whose played time no one can have played, one cut short, an empty map
// and a record that holds no progress (level 0, no stars, nothing bought) but a wallet and the other
// language. Each claims more play than the device that meets it.
struct DamagedCopy {
    std::string kind;
    double playedSeconds;
    std::vector<std::uint8_t> bytes;
};

std::vector<DamagedCopy> DamagedCopies() {
    const std::vector<std::uint8_t> whole = EncodeSavedData(PlayedRecord(640, 1179));
    SavedData noProgress;
    noProgress.levelFinished = 1;
    noProgress.lives = 5;
    noProgress.maxBowl = 1;
    noProgress.lang = 0;
    noProgress.totalTimePlayed = 1179;
    return {
        {"played time 1e12", 1e12, whole},
        {"truncated bytes", 1179, std::vector<std::uint8_t>(whole.begin(), whole.begin() + whole.size() / 2)},
        {"empty map", 1179, {0xa0}},
        {"no progress", 1179, EncodeSavedData(noProgress)}};
}

constexpr const char* kDamagedNotice =
    "The cloud copy is damaged and will be replaced by this device's progress";

// A damaged cloud copy blocked every later cloud write ("the one in the cloud was played longer") without a
// word to the player. Now it takes no part in the comparison: the save point tells the player once and
// writes this device's progress over it, and later save points write without a word.
TEST_F(CloudSaveScenarioTest, ADamagedCloudCopyIsToldOnceAndTheNextSavePointReplacesIt) {
    for (const DamagedCopy& damaged : DamagedCopies()) {
        SCOPED_TRACE(damaged.kind);
        std::filesystem::remove_all(account / "saves");
        PlantVersion(damaged.playedSeconds, damaged.bytes);
        Install a(account);
        a.HoldLocally(PlayedRecord(120, 60));
        a.Launch();
        a.OpenMenu();
        a.SignInFromMenu();
        a.BackToTitle();
        a.OpenMenu();
        a.Run("seconds 0.5");
        EXPECT_EQ(a.Run("get //Notice/Panel/NoticeText")["text"], kDamagedNotice);
        a.DismissNotice();
        const auto [played, record] = HeldVersion();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->money, 120);
        EXPECT_LT(played, 600) << "this device's 60 s and the seconds since";

        a.Run("seconds 1");
        a.DeclineTheBonusStageOffer();
        a.BackToTitle();
        a.OpenMenu();
        a.Run("seconds 0.5");
        EXPECT_EQ(a.Run(std::string("get ") + kNotice)["active"], false) << "told once";
        EXPECT_GT(HeldVersion().first, played) << "the next save point writes again";
        EXPECT_EQ(a.State()["wallet"]["money"], 120);
    }
}

// A device that saves often counted its whole run again at every save point (a kill loop reached 13.7 M s)
// and so won every conflict against one that played more. Each save point adds only the seconds since the
// one before.
TEST_F(CloudSaveScenarioTest, TheCloudCopysPlayedTimeIsTheTimeReallyPlayed) {
    Install a(account);
    a.HoldLocally(PlayedRecord(120, 60));
    a.Launch();
    a.OpenMenu();
    a.SignInFromMenu();
    for (int visit = 0; visit < 6; ++visit) {
        a.Run("seconds 1");
        a.DeclineTheBonusStageOffer();
        a.BackToTitle();
        a.OpenMenu();
    }
    a.Run("seconds 0.5");
    const double played = HeldVersion().first;
    EXPECT_LE(played, 60 + a.SecondsRunning());
    EXPECT_GE(played, 60 + a.SecondsRunning() - 2) << "the last save point was a moment ago";
}

// A cloud copy loaded on the menu showed on the level list only once the menu was entered again.
TEST_F(CloudSaveScenarioTest, ACloudCopyLoadedOnTheMenuShowsAtOnce) {
    PlantVersion(5000, EncodeSavedData(PlayedRecord(640, 5000)));
    SavedData local = PlayedRecord(120, 60);
    local.levelFinished = 2;
    local.starsAchieved = {{"Level01", 1}};
    Install a(account);
    a.HoldLocally(local);
    a.Launch();
    a.OpenMenu();
    a.SignInFromMenu();
    ASSERT_EQ(a.Run("get //LevelGrid/Level05")["interactable"], false);
    a.Run("tap //LoadCloudButton");
    a.Run(std::string("wait ") + kDialogYes);
    a.Run(std::string("tap ") + kDialogYes);
    a.Run("seconds 0.5");
    EXPECT_EQ(a.State()["scene"], "MenuScreen");
    EXPECT_EQ(a.Run("get //LevelGrid/Level05")["interactable"], true);
    EXPECT_EQ(a.Run("get //LevelGrid/Level06")["interactable"], false);
    EXPECT_EQ(a.Run("get //LevelGrid/Level01/Star2")["active"], true);
    EXPECT_EQ(a.Run("get /MenuScreen/Canvas/LevelPanel/LevelScroll/LevelGrid/Level03/Star1")["active"], false)
        << "one star on level 3";
}

// A new player who connects at the first start is never offered a damaged copy ("Cloud: level 0, 0 min,
// 0 K", whose Yes left 0 money, 0 gems and the other language): told instead, and the first save point
// writes the new player's progress over it.
TEST_F(CloudSaveScenarioTest, ADamagedCloudCopyIsNeverOfferedToANewPlayer) {
    for (const DamagedCopy& damaged : DamagedCopies()) {
        SCOPED_TRACE(damaged.kind);
        std::filesystem::remove_all(account / "saves");
        PlantVersion(damaged.playedSeconds, damaged.bytes);
        Install b(account);
        b.Launch();
        b.Run(std::string("wait ") + kDialogYes);
        b.Run(std::string("tap ") + kDialogYes);
        b.Run("wait //SignInScreen/Card/SignInButton");
        b.Run("tap //SignInScreen/Card/SignInButton");
        b.Run("seconds 1");
        EXPECT_EQ(b.Run(std::string("get ") + kDialogYes)["active"], false) << "nothing is offered";
        EXPECT_EQ(b.Run("get //Notice/Panel/NoticeText")["text"], kDamagedNotice);
        b.DismissNotice();
        const nlohmann::json before = b.State()["wallet"];
        b.OpenMenu();
        b.Run("seconds 0.5");
        EXPECT_EQ(b.Run(std::string("get ") + kNotice)["active"], false) << "told once";
        EXPECT_EQ(b.State()["wallet"], before);
        const auto [played, record] = HeldVersion();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->money, before["money"]);
        EXPECT_EQ(record->lang, b.Progress().lang);
        EXPECT_LT(played, 600);
    }
}

TEST_F(CloudSaveScenarioTest, TwoInstallsShareOneAccountAndNeitherLosesTheOthersProgress) {
    Install a(account);
    a.Launch();
    a.Run(std::string("wait ") + kDialogNo);
    a.Run(std::string("tap ") + kDialogNo);
    a.OpenMenu();
    for (int level = 1; level <= 3; ++level) {
        a.PlayLevel(level);
    }
    a.SignInFromMenu();
    ASSERT_EQ(a.State()["signedIn"], true);
    a.BackToTitle();
    a.OpenMenu();
    a.Run("seconds 1");
    const nlohmann::json played = a.State();
    ASSERT_EQ(played["wallet"]["levelFinished"], 4);
    ASSERT_EQ(platform::GamesAccount(account).Versions("MirotCloudData").size(), 1u);
    // One game runs at a time in this process: the game's services are published through static fields.
    a.Close();

    Install b(account);
    b.Launch();
    b.Run(std::string("wait ") + kDialogYes);
    EXPECT_EQ(b.Dialog(), "Do you want to connect to Google Play Games and check for cloud save data?");
    b.Run(std::string("tap ") + kDialogYes);
    b.Run("wait //SignInScreen/Card/SignInButton");
    b.Run("tap //SignInScreen/Card/SignInButton");
    b.Run(std::string("wait ") + kDialogYes);
    EXPECT_NE(b.Dialog().find("Cloud: level 3, "), std::string::npos) << b.Dialog();
    EXPECT_NE(b.Dialog().find("this device: level 0, 0 min, 100 K"), std::string::npos) << b.Dialog();
    b.Run(std::string("tap ") + kDialogYes);
    b.Run("seconds 0.5");
    b.DismissNotice();
    EXPECT_EQ(b.State()["wallet"]["money"], played["wallet"]["money"]);
    EXPECT_EQ(b.State()["stars"], played["stars"]);
    EXPECT_EQ(b.State()["signedIn"], true);

    b.OpenMenu();
    b.PlayLevel(4);
    b.BackToTitle();
    b.OpenMenu();
    b.Run("seconds 1");
    const nlohmann::json further = b.State();
    EXPECT_EQ(further["wallet"]["levelFinished"], 5);
    b.Close();

    a.Launch();
    a.Run("seconds 1");
    EXPECT_EQ(a.State()["signedIn"], true)
        << "signed in again without the screen: this install said yes before";
    a.DismissNotice();
    a.OpenMenu();
    a.Run("tap //LoadCloudButton");
    a.Run(std::string("wait ") + kDialogYes);
    EXPECT_EQ(a.Dialog().rfind("Overwrite current save game?\nCloud: level 4, ", 0), 0u) << a.Dialog();
    a.Run(std::string("tap ") + kDialogYes);
    a.Run("seconds 0.5");
    EXPECT_EQ(a.State()["wallet"]["money"], further["wallet"]["money"]);
    EXPECT_EQ(a.State()["stars"], further["stars"]);
    EXPECT_EQ(a.State()["wallet"]["levelFinished"], 5);
}

TEST_F(CloudSaveScenarioTest, OfTwoConflictingVersionsTheLongerPlayedOneIsLoaded) {
    platform::GamesAccount shared(account);
    std::string error;
    for (const auto& [played, money] : {std::pair{900.0, 640}, std::pair{300.0, 9999}}) {
        SavedData record;
        record.money = money;
        record.lives = 5;
        record.maxBowl = 1;
        record.levelFinished = 2;
        record.totalTimePlayed = static_cast<float>(played);
        ASSERT_TRUE(shared.AddVersion("MirotCloudData", {played, "another device"}, EncodeSavedData(record),
                                      engine::DateTime{}, error));
    }
    Install a(account);
    a.Launch();
    a.Run(std::string("tap ") + kDialogNo);
    a.OpenMenu();
    a.SignInFromMenu();
    a.Run("tap //LoadCloudButton");
    a.Run(std::string("wait ") + kDialogYes);
    a.Run(std::string("tap ") + kDialogYes);
    a.Run("seconds 0.5");
    EXPECT_EQ(a.State()["wallet"]["money"], 640);
    EXPECT_EQ(shared.Versions("MirotCloudData").size(), 1u);
}

// Each achievement not yet unlocked tells what it needs and how far the player's lifetime counters have come,
// in the player's language; one already reported (its threshold switched off in the manager) still shows
// the real target.
TEST_F(CloudSaveScenarioTest, EachAchievementShowsWhatItNeedsAndTheProgressTowardsIt) {
    struct Case {
        int lang;
        std::vector<std::string> states;  // the eleven rows in the screen's order
    };
    const Case cases[] = {
        {kEnglish,
         {"🏆 Unlocked", "1340 K / 10000 K earned", "1340 K / 100000 K earned", "1340 K / 1000000 K earned",
          "🏆 Unlocked", "🏆 Unlocked", "🏆 Unlocked", "250 / 250 served", "250 / 500 served",
          "250 / 1000 served", "7 / 300 stars"}},
        {kIndonesian,
         {"🏆 Terbuka", "1340 rb / 10000 rb terkumpul", "1340 rb / 100000 rb terkumpul",
          "1340 rb / 1000000 rb terkumpul", "🏆 Terbuka", "🏆 Terbuka", "🏆 Terbuka", "250 / 250 dilayani",
          "250 / 500 dilayani", "250 / 1000 dilayani", "7 / 300 bintang"}},
    };
    for (const Case& c : cases) {
        // 250 customers are on a threshold, not yet past it.
        const SavedData record =
            LifetimeRecord(c.lang, 1340, 250, {{"Level01", 3}, {"Level02", 2}, {"Level03", 2}});
        const std::filesystem::path ownAccount = engine::MakeTemporaryDataFolder();
        Install a(ownAccount);
        a.ComeBackSignedIn(record);
        a.OpenAchievements();
        std::vector<std::string> states;
        for (int k = 0; k < 11; ++k) {
            states.push_back(a.Run(
                fmt::format("get /Persistent/GamesServiceScreen/AchievementsScreen/Card/Achievement{}/State",
                            k))["text"]);
        }
        EXPECT_EQ(states, c.states) << "language " << c.lang;
        std::filesystem::remove_all(ownAccount);
    }
}

// The longest figures a locked row can show fit their row at the largest text size in both languages.
TEST_F(CloudSaveScenarioTest, TheLongestProgressFiguresFitAtTheLargestTextSize) {
    for (const int lang : {kIndonesian, kEnglish}) {
        const SavedData record =
            LifetimeRecord(lang, 999999, 999, {{"Level01", 3}, {"Level02", 3}, {"Level03", 3}});
        const std::filesystem::path ownAccount = engine::MakeTemporaryDataFolder();
        Install a(ownAccount);
        a.UseLargestText();
        a.ComeBackSignedIn(record);
        a.OpenAchievements();
        EXPECT_EQ(a.Run("get //AchievementsScreen/Card/Achievement3/State")["text"],
                  lang == kEnglish ? "999999 K / 1000000 K earned" : "999999 rb / 1000000 rb terkumpul");
        EXPECT_EQ(a.TextFitProblems(), std::vector<std::string>{}) << "language " << lang;
        std::filesystem::remove_all(ownAccount);
    }
}

// The service's own screens as the game draws them: the achievements screen lists all eleven with what the
// menu's first frame unlocked from the lifetime counters, and the chooser lists the saved games, deletes
// one and, closed, tells that nothing was loaded.
TEST_F(CloudSaveScenarioTest, TheAchievementsScreenListsAllElevenAndTheChooserDeletes) {
    SavedData record;
    record.money = 120;
    record.lives = 5;
    record.maxBowl = 1;
    record.levelFinished = 4;
    record.menuTutsDone = true;
    record.lang = kEnglish;
    record.allTimeRevenue = 1001;
    record.allTimeCustServe = 25;
    record.starsAchieved = {{"Level01", 3}, {"Level02", 3}, {"Level03", 2}};
    record.totalTimePlayed = 60;
    Install a(account);
    a.ComeBackSignedIn(record);
    EXPECT_EQ(a.State()["achievements"], nlohmann::json::array({"CgkIsarvoli_first_million_revenue"}))
        << "revenue 1001 passes 1000; 25 customers do not pass 25";

    a.OpenAchievements();
    std::vector<std::pair<std::string, std::string>> listed;
    for (int k = 0; k < 11; ++k) {
        const std::string row =
            fmt::format("/Persistent/GamesServiceScreen/AchievementsScreen/Card/Achievement{}", k);
        listed.emplace_back(a.Run("get " + row + "/Name")["text"], a.Run("get " + row + "/State")["text"]);
    }
    EXPECT_EQ(listed.front(), (std::pair<std::string, std::string>{"First Million", "🏆 Unlocked"}));
    EXPECT_EQ(listed[4], (std::pair<std::string, std::string>{"25 Customers Served", "25 / 25 served"}));
    EXPECT_EQ(listed.back(), (std::pair<std::string, std::string>{"3 Star Madness", "8 / 300 stars"}));
    a.Run("tap //AchievementsScreen/Card/CloseButton");

    a.Run("seconds 1");
    a.Run("tap //SelectSavedGameButton");
    a.Run("wait //SavedGameChooser/Card/CloseButton");
    EXPECT_EQ(a.Run("get //SavedGameChooser/Card/Title")["text"], "Select Saved Game");
    EXPECT_EQ(a.Run("get //SavedGameChooser/Card/SavedGame0")["active"], true);
    EXPECT_EQ(a.Run("get //SavedGameChooser/Card/SavedGame1")["active"], false);
    a.Run("tap //SavedGameChooser/Card/SavedGame0/DeleteButton");
    a.Run("frames 2");
    EXPECT_EQ(a.Run("get //SavedGameChooser/Card/SavedGame0")["active"], false);
    EXPECT_EQ(a.Run("get //SavedGameChooser/Card/Empty")["text"], "No saved games yet");
    EXPECT_TRUE(platform::GamesAccount(account).SavedGameNames().empty());
    a.Run("tap //SavedGameChooser/Card/CloseButton");
    a.Run("seconds 0.5");
    EXPECT_EQ(a.Run("get //Notice/Panel/NoticeText")["text"], "Error loading game data");
}

}  // namespace
}  // namespace sarvoli
