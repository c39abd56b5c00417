/*
 * Runs the loader and the progress store together in a headless world and checks that a
 * configuration, downloaded or default, reaches both the ads initialiser and the OnConfigReady
 * listeners exactly once. The test client holds a request until the test answers it, so the tests
 * share one order: build, run a frame so that the request goes out, answer it, then run more
 * frames so that the loader handles the answer. What the store passes on is collected in two
 * vectors, which the checks read.
 */
#include "game/ads/remote_var_loader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/headless/harness.h"
#include "game/core/progress_manager.h"
#include "platform/http/test_http_client.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

using platform::HttpResult;
using Order = std::vector<AdsProvider>;

constexpr const char* kUrl = "https://config.example.org/remote.json";

// The persistent object's two parts that meet here: the loader and the progress store it announces to,
// with the ads initialiser and OnConfigReady recorded.
class RemoteVarLoaderTest : public ::testing::Test {
  protected:
    // Expects to be called before any frame runs: both recorders are attached here, so even an
    // announcement in the first frame is caught. The loader is added first because the store is
    // wired to it by pointer. A null client stands for a run without network.
    void Build(std::shared_ptr<platform::HttpClient> http) {
        services_ = harness_.world().CreateObject("Services");
        loader_ = services_->AddComponent<RemoteVarLoader>(kUrl, std::move(http));
        store_ = services_->AddComponent<ProgressManager>(testkit::ShippedCatalogue(),
                                                          ProgressManager::Wiring{nullptr, loader_});
        store_->SetAdsInitializer([this](const Order& order) { initialised_.push_back(order); });
        store_->OnConfigReady.Subscribe([this](const RemoteConfig& config) { ready_.push_back(config); });
    }
    void BuildWithTestClient() { Build(http_); }

    // The run's one configuration, as the ads manager would receive it.
    const RemoteConfig& OnlyConfig() const {
        // Both counts are checked at every call, so reading the configuration also proves that it
        // was announced once and not repeated.
        EXPECT_EQ(ready_.size(), 1u);
        EXPECT_EQ(initialised_.size(), 1u);
        return ready_.front();
    }

    engine::Harness harness_;
    // Shared with the loader, so the test can still answer and question the client after the
    // loader has been destroyed.
    std::shared_ptr<platform::TestHttpClient> http_ = std::make_shared<platform::TestHttpClient>();
    engine::GameObject* services_ = nullptr;
    RemoteVarLoader* loader_ = nullptr;
    ProgressManager* store_ = nullptr;
    std::vector<Order> initialised_;
    std::vector<RemoteConfig> ready_;
};

TEST_F(RemoteVarLoaderTest, TheDownloadedConfigurationReachesTheStoreAndTheAdsOnce) {
    const engine::LogCapture quiet;
    BuildWithTestClient();
    harness_.Frames(1);
    ASSERT_EQ(http_->Asked(), std::vector<std::string>{kUrl});
    http_->Succeed(kUrl, R"({"AdsOrder":[1,0],"NextAdsTimer":10})");
    // Far more frames than the answer needs, so that a second announcement would show up in the
    // counts.
    harness_.Frames(30);

    EXPECT_EQ(OnlyConfig().AdsOrder, (Order{AdsProvider::Appodeal, AdsProvider::Yodo1}));
    EXPECT_EQ(initialised_.front(), (Order{AdsProvider::Appodeal, AdsProvider::Yodo1}));
    ASSERT_TRUE(store_->RemoteConfigValue());
    EXPECT_EQ(store_->RemoteConfigValue()->NextAdsTimer, 10);
}

TEST_F(RemoteVarLoaderTest, EveryFailureAnnouncesTheDefaultOnce) {
    struct Case {
        const char* what;
        HttpResult result;
        const char* body;
    };
    // The last two cases arrive as successful requests and fail only when the body is read; they
    // must end in the same default as a failed transfer.
    const Case cases[] = {
        {"no network", HttpResult::ConnectionError, ""},
        {"a 404", HttpResult::ProtocolError, ""},
        {"an oversized body", HttpResult::DataProcessingError, ""},
        {"a body that is not JSON", HttpResult::Success, "<html>Bad gateway</html>"},
        {"a body that is not an object", HttpResult::Success, "[0, 1]"},
    };
    const engine::LogCapture quiet;
    for (const Case& each : cases) {
        // The fixture lives through the whole loop, so the records of the previous case have to go
        // before OnlyConfig counts again.
        initialised_.clear();
        ready_.clear();
        BuildWithTestClient();
        harness_.Frames(1);
        if (each.result == HttpResult::Success) {
            http_->Succeed(kUrl, each.body);
        } else {
            http_->Fail(kUrl, each.result, each.what);
        }
        harness_.Frames(30);
        EXPECT_EQ(OnlyConfig().AdsOrder, (Order{AdsProvider::Yodo1, AdsProvider::Appodeal})) << each.what;
        EXPECT_EQ(OnlyConfig().NextAdsTimer, 15) << each.what;
        // Removes this case's loader and store, with a frame for the removal to take effect,
        // before the next case builds its own pair on the same client.
        harness_.world().Destroy(services_);
        harness_.Frames(1);
    }
}

TEST_F(RemoteVarLoaderTest, ADocumentMissingAMemberKeepsItsDefault) {
    const engine::LogCapture quiet;
    BuildWithTestClient();
    harness_.Frames(1);
    http_->Succeed(kUrl, R"({"NextAdsTimer":5})");
    harness_.Frames(2);
    // The order is that of a fresh record, which is empty. The order with both networks belongs to
    // the default used when there is no readable document at all.
    EXPECT_EQ(OnlyConfig().AdsOrder, Order{});
    EXPECT_EQ(OnlyConfig().NextAdsTimer, 5);
}

TEST_F(RemoteVarLoaderTest, WhileTheRequestRunsNothingIsAnnouncedAndTheClientIsPolledOncePerFrame) {
    BuildWithTestClient();
    harness_.Frames(1);
    // Taken after the first frame, so that polls made while starting up do not count towards the
    // 90.
    const int pollsBefore = http_->Polls();
    harness_.Frames(90);
    EXPECT_EQ(http_->Polls() - pollsBefore, 90);
    EXPECT_TRUE(ready_.empty());
    EXPECT_FALSE(store_->RemoteConfigValue());
}

TEST_F(RemoteVarLoaderTest, ARunWithoutNetworkPlaysOnTheDefaultFromTheFirstFrameWithoutAnError) {
    const engine::LogCapture log;
    // With no client there is no answer to wait for, so one frame is enough, and playing offline
    // must not be logged as an error.
    Build(nullptr);
    harness_.Frames(1);
    EXPECT_EQ(OnlyConfig().AdsOrder, (Order{AdsProvider::Yodo1, AdsProvider::Appodeal}));
    EXPECT_EQ(log.Count(engine::log::Level::Error), 0);
}

TEST_F(RemoteVarLoaderTest, TheLoaderGoneHalfwayReleasesItsRequestAndAnnouncesNothing) {
    BuildWithTestClient();
    harness_.Frames(1);
    // Makes sure the request is still open, since otherwise the zero expected after the
    // destruction would prove nothing.
    ASSERT_EQ(http_->Waiting(), 1);
    harness_.world().Destroy(services_);
    harness_.Frames(1);
    EXPECT_EQ(http_->Waiting(), 0);
    // The client reports that no request was left to take the answer, so a late reply cannot reach
    // the destroyed loader.
    EXPECT_FALSE(http_->Succeed(kUrl, "{}"));
    EXPECT_TRUE(ready_.empty());
}

TEST_F(RemoteVarLoaderTest, TheRequestLinesAreAlwaysLoggedAndTheLoadersOnlyInDebugMode) {
    const engine::LogCapture log;
    BuildWithTestClient();
    harness_.Frames(1);
    // The body ends in a terminal escape sequence. The log must show its escape byte as the four
    // characters \x1b, and the last check makes sure that the raw byte appears nowhere.
    http_->Succeed(kUrl, "{\"NextAdsTimer\":3}\x1b[2J");
    harness_.Frames(2);
    EXPECT_TRUE(log.Contains(engine::log::Level::Info, "Web Request Success:{\"NextAdsTimer\":3}\\x1b[2J"));
    EXPECT_FALSE(log.Contains("Remote config values: "));
    EXPECT_FALSE(log.Contains("\x1b"));
}

TEST_F(RemoteVarLoaderTest, InDebugModeAFailureIsExplained) {
    engine::log::SetDebugMode(true);
    const engine::LogCapture log;
    BuildWithTestClient();
    harness_.Frames(1);
    http_->Fail(kUrl, HttpResult::ConnectionError, "Could not resolve host");
    harness_.Frames(2);
    // Debug mode is set outside the fixture, so the test switches it off itself; the lines are
    // already captured, and the checks below still find them.
    engine::log::SetDebugMode(false);
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, "Web Request Error:Could not resolve host"));
    EXPECT_TRUE(
        log.Contains(engine::log::Level::Warning, "Error downloading remote config, using default config"));
}

}  // namespace
}  // namespace sarvoli
