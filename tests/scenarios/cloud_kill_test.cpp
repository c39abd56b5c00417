#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/desktop_games.h"
#include "engine/core/atomic_file.h"
#include "engine/core/data_folder.h"
#include "engine/core/log_capture.h"
#include "game/core/progress_manager.h"
#include "game/core/save_codec.h"
#include "game/session/session.h"
#include "platform/playgames/games_account.h"
#include "tests/scenarios/game_driver.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli {
namespace {

constexpr int kTrials = 200;
constexpr int kLatestKillMicroseconds = 50'000;
constexpr int kChildFrames = 600;

// How many version files the saved game has, readable or not.
std::size_t VersionFiles(const std::filesystem::path& account) {
    std::size_t count = 0;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(account / "saves" / "MirotCloudData", error)) {
        count += entry.path().extension() == ".version" ? 1 : 0;
    }
    return count;
}

// The money of every version that decodes; empty when none does.
std::vector<int> DecodableMoney(const platform::GamesAccount& account) {
    std::vector<int> money;
    for (const platform::SavedGameMetadata& version : account.Versions("MirotCloudData")) {
        const auto bytes = account.ReadData("MirotCloudData", version.version);
        if (const SaveDecodeResult decoded = bytes ? DecodeSavedData(*bytes) : SaveDecodeResult{};
            decoded.record) {
            money.push_back(decoded.record->money);
        }
    }
    return money;
}

// The files in `folder` named as the atomic writer names a version write under way.
std::vector<std::string> CutWrites(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::optional<engine::TemporaryName> temporary = engine::ParseTemporaryName(name);
        if (temporary && temporary->target.ends_with(".version")) {
            names.push_back(name);
        }
    }
    std::ranges::sort(names);
    return names;
}

// The game's harness on a data folder and a games account.
engine::HarnessConfig GameOn(const std::filesystem::path& account, const std::filesystem::path& data) {
    SceneOptions options;
    options.introSeconds = 0.1;
    options.makeGamesService = [account](engine::Scene& persistent) {
        return app::MakeDesktopGamesService(persistent, account, testkit::ShippedGameAssets()->screens);
    };
    engine::HarnessConfig config;
    config.buildList = MakeGameBuildList(testkit::ShippedGameAssets(), options);
    config.dataFolder = data;
    return config;
}

// A new player answers the first questions, opens the menu and signs in there.
void SignInOnTheMenu(testkit::GameDriver& driver) {
    driver.Run("wait //AgreeButton");
    driver.Run("seconds 1");
    driver.Run("tap //AgreeButton");
    driver.Run("wait //NoticeManager/DialogBox/Panel/No");
    driver.Run("tap //NoticeManager/DialogBox/Panel/No");
    driver.Run("tap //StartButton");
    driver.Run("wait //LevelGrid/Level01");
    driver.Run("seconds 1");
    // The menu's bonus-stage offer comes up in some visits; declined, the menu is the test's own.
    if (driver.Ask("get //BonusStagePanel")["active"] == true) {
        driver.Run("tap //LaterButton");
    }
    driver.Run("wait //GoogleSignInButton");
    driver.Run("tap //GoogleSignInButton");
    driver.Run("wait //SignInScreen/Card/SignInButton");
    driver.Run("tap //SignInScreen/Card/SignInButton");
    driver.Run("seconds 1");
    ASSERT_EQ(driver.Run("state")["signedIn"], true);
}

struct KilledSave {
    pid_t child = -1;           // the killed game's process id, or -1 when it could not be started
    bool beforeTheEnd = false;  // the kill came before the game ended on its own
};

// A fork of the signed-in game adds `moneyAdded` and starts a save point, and is killed `delayMicroseconds`
// after it started.
KilledSave KillDuringASavePoint(engine::Harness& game, int moneyAdded, int delayMicroseconds) {
    int started[2];
    if (::pipe(started) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(started[0]);
        SessionOf(game.world()).ChangeProgress()->money += moneyAdded;
        const char go = 1;
        [[maybe_unused]] const auto written = ::write(started[1], &go, 1);
        SessionOf(game.world()).ChangeProgress()->SaveData();
        game.Frames(kChildFrames);
        ::_exit(0);
    }
    ::close(started[1]);
    char go = 0;
    const bool running = child > 0 && ::read(started[0], &go, 1) == 1;
    ::close(started[0]);
    if (!running) {
        return {};
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return {child, WIFSIGNALED(status)};
}

// A signed-in game is killed (SIGKILL) at a random moment 0 to 50 ms after a save point starts, 200 times
// over, each time from the same signed-in game (a fork of it) writing to the same account: afterwards the
// account always holds a whole version that decodes, the old one or the new one, and no torn file.
TEST(CloudKillTest, AKillDuringASavePointNeverLeavesTheAccountWithoutADecodableVersion) {
    const std::filesystem::path account = engine::MakeTemporaryDataFolder();
    const std::filesystem::path data = engine::MakeTemporaryDataFolder();
    {
        engine::Harness game(GameOn(account, data));
        testkit::GameDriver driver(game);
        ASSERT_NO_FATAL_FAILURE(SignInOnTheMenu(driver));
        SessionOf(game.world()).ChangeProgress()->SaveData();
        driver.Run("seconds 1");
        const platform::GamesAccount shared(account);
        ASSERT_FALSE(DecodableMoney(shared).empty());
        const int money = SessionOf(game.world()).ChangeProgress()->money;

        std::mt19937 random(20261225);
        std::uniform_int_distribution<int> delay(0, kLatestKillMicroseconds);
        int killedBeforeTheEnd = 0;
        int newVersionWritten = 0;
        engine::LogCapture quiet;
        for (int trial = 0; trial < kTrials; ++trial) {
            const KilledSave killed = KillDuringASavePoint(game, trial + 1, delay(random));
            ASSERT_GT(killed.child, 0);
            killedBeforeTheEnd += killed.beforeTheEnd ? 1 : 0;
            const std::vector<int> held = DecodableMoney(shared);
            ASSERT_FALSE(held.empty()) << "trial " << trial;
            newVersionWritten += std::ranges::count(held, money + trial + 1) > 0 ? 1 : 0;
            ASSERT_EQ(VersionFiles(account), shared.Versions("MirotCloudData").size())
                << "a torn version file, trial " << trial;
        }
        EXPECT_GT(killedBeforeTheEnd, 0);
        // How the kills fell: before the new version was whole, or after.
        RecordProperty("killedBeforeTheEnd", killedBeforeTheEnd);
        RecordProperty("newVersionWritten", newVersionWritten);
    }
    std::filesystem::remove_all(account);
    std::filesystem::remove_all(data);
}

// The temporary files of the version writes a kill cut short (17 after 250 kills) stayed in the account
// for good. The next start removes them, and only them: a look-alike of another name or shape and the
// temporary file of an install still running stay.
TEST(CloudKillTest, TheNextStartRemovesTheTemporaryFilesOfWritesAKillCut) {
    const std::filesystem::path account = engine::MakeTemporaryDataFolder();
    const std::filesystem::path data = engine::MakeTemporaryDataFolder();
    const std::filesystem::path folder = account / "saves" / "MirotCloudData";
    pid_t gone = -1;
    {
        engine::Harness game(GameOn(account, data));
        testkit::GameDriver driver(game);
        ASSERT_NO_FATAL_FAILURE(SignInOnTheMenu(driver));
        SessionOf(game.world()).ChangeProgress()->SaveData();
        driver.Run("seconds 1");
        std::mt19937 random(20270104);
        std::uniform_int_distribution<int> delay(0, kLatestKillMicroseconds);
        engine::LogCapture quiet;
        for (int trial = 0; trial < kTrials / 2; ++trial) {
            gone = KillDuringASavePoint(game, trial + 1, delay(random)).child;
            ASSERT_GT(gone, 0);
        }
    }
    RecordProperty("leftByKills", static_cast<int>(CutWrites(folder).size()));
    const std::string version = platform::GamesAccount(account).Versions("MirotCloudData").at(0).version;
    const std::string cut = fmt::format(".{}.version.{}.3.tmp", version, gone);
    const std::vector<std::string> lookAlikes = {
        "notes.tmp",
        fmt::format(".achievements.json.{}.0.tmp", gone),
        fmt::format(".{}.version.tmp", version),
        fmt::format(".{}.version.{}.x.tmp", version, gone),
        fmt::format(".{}.version.{}.0.tmp.keep", version, gone),
        fmt::format(".{}.version.{}.0.tmp", version, ::getppid()),
    };
    for (const std::string& name : lookAlikes) {
        std::ofstream(folder / name) << "{";
    }
    std::ofstream(folder / cut) << "{\"playedSeconds\": 1";

    {
        engine::Harness game(GameOn(account, data));
        game.Frames(30);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / cut));
    const std::vector<std::string> left = CutWrites(folder);
    EXPECT_EQ(left, std::vector<std::string>{lookAlikes.back()}) << "only the running install's file";
    for (const std::string& name : lookAlikes) {
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    }
    EXPECT_FALSE(DecodableMoney(platform::GamesAccount(account)).empty());
    std::filesystem::remove_all(account);
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace sarvoli
