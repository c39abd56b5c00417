#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "app/desktop_games.h"
#include "engine/core/data_folder.h"
#include "engine/core/log_capture.h"
#include "game/core/progress_manager.h"
#include "game/core/save_codec.h"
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

// A signed-in game is killed (SIGKILL) at a random moment 0 to 50 ms after a save point starts, 200 times
// over, each time from the same signed-in game (a fork of it) writing to the same account: afterwards the
// account always holds a whole version that decodes, the old one or the new one, and no torn file.
TEST(CloudKillTest, AKillDuringASavePointNeverLeavesTheAccountWithoutADecodableVersion) {
    const std::filesystem::path account = engine::MakeTemporaryDataFolder();
    const std::filesystem::path data = engine::MakeTemporaryDataFolder();
    {
        SceneOptions options;
        options.introSeconds = 0.1;
        options.makeGamesService = [account](engine::Scene& persistent) {
            return app::MakeDesktopGamesService(persistent, account, testkit::ShippedGameAssets()->screens);
        };
        engine::HarnessConfig config;
        config.buildList = MakeGameBuildList(testkit::ShippedGameAssets(), options);
        config.dataFolder = data;
        engine::Harness game(std::move(config));
        testkit::GameDriver driver(game);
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
        ProgressManager::progressManager->SaveData();
        driver.Run("seconds 1");
        const platform::GamesAccount shared(account);
        ASSERT_FALSE(DecodableMoney(shared).empty());
        const int money = ProgressManager::progressManager->money;

        std::mt19937 random(20261225);
        std::uniform_int_distribution<int> delay(0, kLatestKillMicroseconds);
        int killedBeforeTheEnd = 0;
        int newVersionWritten = 0;
        engine::LogCapture quiet;
        for (int trial = 0; trial < kTrials; ++trial) {
            int started[2];
            ASSERT_EQ(::pipe(started), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(started[0]);
                ProgressManager::progressManager->money += trial + 1;
                const char go = 1;
                [[maybe_unused]] const auto written = ::write(started[1], &go, 1);
                ProgressManager::progressManager->SaveData();
                game.Frames(kChildFrames);
                ::_exit(0);
            }
            ::close(started[1]);
            char go = 0;
            ASSERT_EQ(::read(started[0], &go, 1), 1);
            ::close(started[0]);
            std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            killedBeforeTheEnd += WIFSIGNALED(status) ? 1 : 0;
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

}  // namespace
}  // namespace sarvoli
