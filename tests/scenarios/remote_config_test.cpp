// The game's start-up against a real server on 127.0.0.1: whatever the server does, the run ends up with
// exactly one configuration in force, read here the way the driver's `state` shows it.
#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <string>
#include <thread>

#include "engine/core/log_capture.h"
#include "game/ads/ads_manager.h"
#include "game/session/session.h"
#include "platform/http/curl_http_client.h"
#include "tests/platform/local_http_server.h"
#include "tests/scenarios/desktop_ads_fixture.h"
#include "tests/scenarios/game_driver.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli {
namespace {

using nlohmann::json;
using platform::testkit::LocalHttpServer;

// Documents with values out of bounds, each with the configuration that is in force after it.
struct OutOfBounds {
    const char* document;
    json inForce;
};
const OutOfBounds kOutOfBounds[] = {
    {R"({"AdsOrder":[1,0],"NextAdsTimer":-30})", {{"adsOrder", {"Appodeal", "Yodo1"}}, {"nextAdsTimer", 15}}},
    {R"({"AdsOrder":[1],"NextAdsTimer":1e12})", {{"adsOrder", {"Appodeal"}}, {"nextAdsTimer", 15}}},
    {R"({"AdsOrder":[1,5,1,"0",0],"NextAdsTimer":1440})",
     {{"adsOrder", {"Appodeal", "Yodo1"}}, {"nextAdsTimer", 1440}}},
    {R"({"AdsOrder":[9],"NextAdsTimer":1})", {{"adsOrder", {"Yodo1", "Appodeal"}}, {"nextAdsTimer", 1}}},
};
std::string BoundsPath(std::size_t k) {
    return "/bounds/" + std::to_string(k);
}

class RemoteConfigStartUp : public testkit::GameFixture {
  protected:
    RemoteConfigStartUp() {
        Serve("/config", R"({"AdsOrder":[1,0],"NextAdsTimer":10})");
        Serve("/only-timer", R"({"NextAdsTimer":5})");
        Serve("/not-json", "<html><body>Bad gateway</body></html>");
        for (std::size_t k = 0; k < std::size(kOutOfBounds); ++k) {
            Serve(BoundsPath(k), kOutOfBounds[k].document);
        }
        Serve("/seventy-five", R"({"AdsOrder":[0,1],"NextAdsTimer":75})");
        platform::testkit::ServeHostileRoutes(server_.routes(), R"({"AdsOrder":[1],"NextAdsTimer":2})",
                                              sent_);
        server_.Start();
    }
    // The game's client keeps its connection to the server open; closing it first lets the server stop at
    // once instead of waiting for the idle connection to time out.
    ~RemoteConfigStartUp() override { game.reset(); }

    void Serve(const std::string& path, std::string body) {
        server_.routes().Get(path, [body](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "application/json");
        });
    }

    // Boots the game against `url` and runs frames, with the network given real time between them, until
    // the configuration is in force. Every request ends within its time limit, so this ends too.
    json ConfigInForce(const std::string& url,
                       std::chrono::milliseconds timeLimit = platform::CurlHttpClient::Policy{}.timeLimit,
                       SceneOptions options = {}) {
        game.reset();
        options.http = std::make_shared<platform::CurlHttpClient>(
            platform::CurlHttpClient::Policy{.timeLimit = timeLimit});
        options.configUrl = url;
        engine::HarnessConfig config;
        config.buildList = MakeGameBuildList(testkit::ShippedGameAssets(), options);
        config.dataFolder = dataFolder;
        game = std::make_unique<engine::Harness>(std::move(config));
        const engine::LogCapture quiet;
        for (int frame = 0; frame < 20'000 && State()["adsOrder"].is_null(); ++frame) {
            game->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const json state = State();
        return {{"adsOrder", state["adsOrder"]}, {"nextAdsTimer", state["nextAdsTimer"]}};
    }

    std::atomic<std::size_t> sent_ = 0;  // before the server, whose threads count into it
    LocalHttpServer server_;
};

const json kDefault = {{"adsOrder", {"Yodo1", "Appodeal"}}, {"nextAdsTimer", 15}};

TEST_F(RemoteConfigStartUp, TheDownloadedConfigurationIsInForce) {
    EXPECT_EQ(ConfigInForce(server_.Url("/config")),
              (json{{"adsOrder", {"Appodeal", "Yodo1"}}, {"nextAdsTimer", 10}}));
}

TEST_F(RemoteConfigStartUp, AMissingMemberKeepsItsDefault) {
    EXPECT_EQ(ConfigInForce(server_.Url("/only-timer")),
              (json{{"adsOrder", json::array()}, {"nextAdsTimer", 5}}));
}

TEST_F(RemoteConfigStartUp, AValueOutOfBoundsKeepsTheBuiltInOneAndTheGoodOnesStay) {
    for (std::size_t k = 0; k < std::size(kOutOfBounds); ++k) {
        EXPECT_EQ(ConfigInForce(server_.Url(BoundsPath(k))), kOutOfBounds[k].inForce)
            << kOutOfBounds[k].document;
    }
}

// A video watched under a 75-minute wait: the bonus panel counts down in hours and minutes, and the next
// start (which loads the save before the configuration arrives) keeps the whole wait.
TEST_F(RemoteConfigStartUp, ASeventyFiveMinuteWaitReadsInHoursAndSurvivesARestart) {
    const SceneOptions options = testkit::DesktopAdOptions();
    const json seventyFive = {{"adsOrder", {"Yodo1", "Appodeal"}}, {"nextAdsTimer", 75}};
    const std::chrono::milliseconds timeLimit = platform::CurlHttpClient::Policy{}.timeLimit;
    ASSERT_EQ(ConfigInForce(server_.Url("/seventy-five"), timeLimit, options), seventyFive);
    testkit::GameDriver driver(*game);
    driver.Run("wait //StartButton 10");
    driver.Run("tap //StartButton");
    driver.Run("wait //MenuTutorial 5");
    driver.Run("tap //MenuTutorial/Page0/SkipButton");
    driver.Run("tap //BonusButton");
    driver.Run("wait //WatchAdButton");
    ASSERT_TRUE(game->RunUntil(
        [this] { return SessionOf(game->world()).ads.Get()->Wrapper(AdsProvider::Yodo1)->IsRewardedReady(); },
        20));
    driver.Run("tap //WatchAdButton");
    driver.Run("seconds 6");  // the test video pays when its count-down ends
    ASSERT_EQ(driver.Run("state")["wallet"]["BonusToken"], 1);
    EXPECT_EQ(driver.Run("get //AdWaitPanel/AdWaitText")["text"], "1h 14m");
    const json watched = driver.Run("state")["nextAdTime"];
    driver.Run("focus lost");  // a save point
    driver.Run("frames 1");

    ASSERT_EQ(ConfigInForce(server_.Url("/seventy-five"), timeLimit, options), seventyFive);
    testkit::GameDriver again(*game);
    EXPECT_EQ(again.Run("state")["nextAdTime"], watched);
}

TEST_F(RemoteConfigStartUp, ThreeRedirectsAreFollowed) {
    EXPECT_EQ(ConfigInForce(server_.Url("/hop/3")), (json{{"adsOrder", {"Appodeal"}}, {"nextAdsTimer", 2}}));
}

TEST_F(RemoteConfigStartUp, EveryBadAnswerLeavesTheDefaultInForce) {
    const std::string cases[] = {
        platform::testkit::UnusedLocalUrl("/config"),  // server down
        server_.Url("/missing"),                       // 404
        server_.Url("/not-json"),
        server_.Url("/huge"),            // 100 MB, stopped at the cap
        server_.Url("/endless-chunks"),  // chunked past the cap
        server_.Url("/hop/4"),           // one redirect too many
        server_.Url("/to-file"),
    };
    for (const std::string& url : cases) {
        EXPECT_EQ(ConfigInForce(url), kDefault) << url;
    }
}

TEST_F(RemoteConfigStartUp, AServerThatNeverAnswersLeavesTheDefaultInForceAtTheTimeLimit) {
    const platform::testkit::SilentServer silent;
    EXPECT_EQ(ConfigInForce(silent.Url("/config"), std::chrono::milliseconds(300)), kDefault);
}

TEST_F(RemoteConfigStartUp, BeforeTheConfigurationArrivesTheStateSaysSo) {
    const platform::testkit::SilentServer silent;
    SceneOptions options;
    options.http = std::make_shared<platform::CurlHttpClient>();
    options.configUrl = silent.Url("/config");
    engine::HarnessConfig config;
    config.buildList = MakeGameBuildList(testkit::ShippedGameAssets(), options);
    config.dataFolder = dataFolder;
    game = std::make_unique<engine::Harness>(std::move(config));
    game->Frames(30);
    EXPECT_TRUE(State()["adsOrder"].is_null());
    EXPECT_TRUE(State()["nextAdsTimer"].is_null());
}

}  // namespace
}  // namespace sarvoli
