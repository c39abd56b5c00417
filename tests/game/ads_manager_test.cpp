/*
 * Drives the ads manager over two fake networks and checks which network shows an ad, which
 * callbacks run and in what order. Configure hands the network order to the store, whose
 * initializer passes it to the manager; requests made before that reach no network. Tests load an
 * ad by hand, ask for it, make the network report a reward, a close or a failure, and read the
 * manager's events and the caller's callbacks from one journal. A reward is passed on in the next
 * frame, so a frame has to run before the journal can show it.
 */
#include "game/ads/ads_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log_capture.h"
#include "game/ads/test_rewarded_ads.h"
#include "game/session/session.h"
#include "platform/ads/test_ad_network.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

using platform::AdKind;
using platform::TestAdNetwork;

// The manager on the store's object, as the persistent scene has it, over two networks the tests drive.
class AdsManagerTest : public testkit::ProgressFixture {
  protected:
    // The store gets the function that starts the networks once a configuration arrives. The three
    // events write to the same journal as the caller's callbacks, so a test can compare their
    // order.
    AdsManagerTest() {
        ads = persistent().AddComponent<AdsManager>(AdsManager::Wiring{yodo1, appodeal});
        store().SetAdsInitializer(
            [this](const std::vector<AdsProvider>& order) { ads->InitializeAds(order); });
        ads->OnAdPlay.Subscribe([this] { journal.push_back("play"); });
        ads->OnAdFinishes.Subscribe([this] { journal.push_back("finishes"); });
        ads->OnAdEndsWithoutReward.Subscribe([this] { journal.push_back("ended unpaid"); });
    }

    // The configuration arrives after the first frame, with both networks started.
    void Configure(std::vector<AdsProvider> order, double nextAdsTimer = 10) {
        harness().Frames(1);
        store().OnConfigLoaded(RemoteConfig{std::move(order), nextAdsTimer});
        // Both fakes report a finished start, also one that the order leaves out and that was
        // never asked to start.
        yodo1->FinishInitialize();
        appodeal->FinishInitialize();
    }

    void AskForVideo(const std::string& name = "success") {
        ads->ShowRewarded([this, name] { journal.push_back(name); },
                          [this](const std::string& reason) { journal.push_back("failed: " + reason); });
    }

    // The fixture shares both networks with the manager's wiring, so they can go on reporting
    // after the manager is gone.
    std::shared_ptr<TestAdNetwork> yodo1 = std::make_shared<TestAdNetwork>("Yodo1");
    std::shared_ptr<TestAdNetwork> appodeal = std::make_shared<TestAdNetwork>("Appodeal");
    // Owned by the persistent object, so the pointer is invalid once that object is destroyed.
    AdsManager* ads = nullptr;
    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

TEST_F(AdsManagerTest, TheOrderPassesOverANetworkWithoutAVideoAndSaysSoFirst) {
    store().debugMode = true;
    Configure({AdsProvider::Appodeal, AdsProvider::Yodo1});
    // Appodeal comes first in the order but has no video, so the request moves on to Yodo1.
    yodo1->LoadNow(AdKind::Rewarded);
    engine::LogCapture log;
    AskForVideo();
    EXPECT_EQ(yodo1->Shows(AdKind::Rewarded), 1);
    EXPECT_EQ(appodeal->Shows(AdKind::Rewarded), 0);
    EXPECT_EQ(journal, Journal{"play"});
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) {
        lines.push_back(line.text);
    }
    // The list is compared as a whole: the skipped network is logged before the one that shows,
    // and no other line may come between.
    const Journal expected = {"Try to show Rewarded Ads", "Ads Appodeal is not ready, skipping",
                              "Showed Rewarded Ads: Yodo1", "Playing Yodo1 rewarded"};
    EXPECT_EQ(lines, expected);
}

TEST_F(AdsManagerTest, AnEmptyOrderNeverStartsANetworkNorShowsAnAd) {
    Configure({});
    yodo1->LoadNow(AdKind::Rewarded);
    appodeal->LoadNow(AdKind::Interstitial);
    AskForVideo();
    ads->ShowInterstitial([this](const std::string&) { journal.push_back("failed"); });
    // Both networks hold an ad of the kind asked for, yet neither the play event nor a failure
    // callback runs: with an empty order a request is simply dropped.
    harness().Frames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(yodo1->InitializeCalls() + appodeal->InitializeCalls(), 0);
    EXPECT_EQ(yodo1->Shows(AdKind::Rewarded) + appodeal->Shows(AdKind::Interstitial), 0);
}

TEST_F(AdsManagerTest, BeforeTheConfigurationEveryRequestEndsSilently) {
    harness().Frames(1);
    yodo1->LoadNow(AdKind::Rewarded);
    AskForVideo();
    ads->ShowInterstitial(nullptr);
    EXPECT_TRUE(journal.empty());
    // The manager has no wrapper for a network before the configuration, so the video loaded above
    // cannot be reached.
    EXPECT_EQ(ads->Wrapper(AdsProvider::Yodo1), nullptr);
}

TEST_F(AdsManagerTest, APaidVideoFinishesThenPaysThenRestartsTheWaitOneFrameLater) {
    Configure({AdsProvider::Yodo1, AdsProvider::Appodeal}, 10);
    yodo1->LoadNow(AdKind::Rewarded);
    const engine::DateTime before = store().nextAdTime;
    // Comparing with the old time inside the callback fixes the order: finish event, reward, new
    // wait. A reward that reads nextAdTime still sees the old value.
    ads->ShowRewarded(
        [this, before] {
            journal.push_back("success");
            EXPECT_EQ(store().nextAdTime, before) << "the wait restarts after the reward";
        },
        nullptr);
    yodo1->DeliverReward();
    EXPECT_EQ(journal, Journal{"play"}) << "nothing runs inside the network's report";
    harness().Frames(1);
    EXPECT_EQ(journal, (Journal{"play", "finishes", "success"}));
    // The 10 minutes are the nextAdsTimer given to Configure, counted from the frame that paid the
    // reward.
    EXPECT_EQ(store().nextAdTime, world().clock().Now() + engine::TimeSpan::FromMinutes(10));
    yodo1->Close();
    EXPECT_EQ(journal.back(), "success") << "a paid video that closes is not an unpaid end";
    EXPECT_TRUE(yodo1->LoadRequested(AdKind::Rewarded)) << "the next video loads on close";
}

TEST_F(AdsManagerTest, AFailedShowTellsTheCallerAndNeitherFinishesNorRestartsTheWait) {
    Configure({AdsProvider::Appodeal});
    appodeal->LoadNow(AdKind::Rewarded);
    const engine::DateTime before = store().nextAdTime;
    AskForVideo();
    appodeal->FailShow("Video unavailable");
    harness().Frames(2);
    // The unpaid-end event comes before the caller's failure callback, which receives the
    // network's own reason.
    EXPECT_EQ(journal, (Journal{"play", "ended unpaid", "failed: Video unavailable"}));
    EXPECT_EQ(store().nextAdTime, before);
}

TEST_F(AdsManagerTest, OfTwoRequestsInARowTheSecondsSuccessIsTheOneThatRuns) {
    Configure({AdsProvider::Yodo1, AdsProvider::Appodeal});
    yodo1->LoadNow(AdKind::Rewarded);
    appodeal->LoadNow(AdKind::Rewarded);
    // Yodo1 has one loaded video and the first request uses it, so the second goes to Appodeal.
    // The later success callback takes the place of the earlier one: Yodo1's reward, although
    // asked for first, runs "second", and "first" does not run at all.
    AskForVideo("first");
    AskForVideo("second");
    EXPECT_EQ(yodo1->Shows(AdKind::Rewarded), 1);
    EXPECT_EQ(appodeal->Shows(AdKind::Rewarded), 1);
    yodo1->DeliverReward();
    harness().Frames(1);
    EXPECT_EQ(journal, (Journal{"play", "play", "finishes", "second"}));
}

TEST_F(AdsManagerTest, AVideoClosedEarlyPaysNothingEndsUnpaidAndLoadsTheNext) {
    for (auto* network : {yodo1.get(), appodeal.get()}) {
        SCOPED_TRACE(std::string(network->Name()));
        journal.clear();
        const AdsProvider provider = network == yodo1.get() ? AdsProvider::Yodo1 : AdsProvider::Appodeal;
        // Configures the same manager again with one network only, so the second round goes to
        // Appodeal and not to Yodo1.
        Configure({provider});
        network->LoadNow(AdKind::Rewarded);
        AskForVideo();
        network->Close();
        harness().Frames(2);
        // An early close runs neither of the caller's callbacks; a caller learns of it through the
        // unpaid-end event alone.
        EXPECT_EQ(journal, (Journal{"play", "ended unpaid"}));
        EXPECT_TRUE(network->LoadRequested(AdKind::Rewarded));
    }
}

TEST_F(AdsManagerTest, AnInterstitialIsAlwaysLoggedAndEndsUnpaidWhenClosed) {
    Configure({AdsProvider::Yodo1, AdsProvider::Appodeal});
    appodeal->LoadNow(AdKind::Interstitial);
    engine::LogCapture log;
    // A null failure callback is accepted, and the log line is expected although this test does
    // not switch debugMode on.
    ads->ShowInterstitial(nullptr);
    EXPECT_TRUE(log.Contains("Showing Interstitial Ads: Appodeal"));
    appodeal->Close();
    EXPECT_EQ(journal, (Journal{"play", "ended unpaid"}));
    EXPECT_TRUE(appodeal->LoadRequested(AdKind::Interstitial));
}

TEST_F(AdsManagerTest, AppodealKeepsTheFailureCallbackOfAPaidVideoForALaterLoadFailure) {
    Configure({AdsProvider::Appodeal});
    appodeal->LoadNow(AdKind::Rewarded);
    AskForVideo();
    appodeal->DeliverReward();
    appodeal->Close();
    harness().Frames(1);
    // The reward used the success callback but left the failure one in place, and a failed load of
    // the next video now runs it. A caller's failure callback must therefore cope with being
    // called after its success.
    appodeal->FailLoad(AdKind::Rewarded, "No fill");
    EXPECT_EQ(journal, (Journal{"play", "finishes", "success", "failed: No fill"}));
    appodeal->FailLoad(AdKind::Rewarded, "No fill");
    EXPECT_EQ(journal.size(), 4u) << "each callback runs once";
}

TEST_F(AdsManagerTest, EachNetworkStartsOncePerListingAndLoadsOneAdOfEachKind) {
    store().debugMode = true;
    engine::LogCapture log;
    harness().Frames(1);
    store().OnConfigLoaded(RemoteConfig{{AdsProvider::Yodo1, AdsProvider::Yodo1}, 15});
    // Repeats in the order are not removed, so a network listed twice is started twice.
    EXPECT_EQ(yodo1->InitializeCalls(), 2);
    EXPECT_EQ(appodeal->InitializeCalls(), 0) << "a network the order leaves out is never started";
    EXPECT_TRUE(yodo1->RetriesFailedLoads());
    yodo1->FinishInitialize();
    EXPECT_TRUE(yodo1->LoadRequested(AdKind::Interstitial));
    EXPECT_TRUE(yodo1->LoadRequested(AdKind::Rewarded));
    EXPECT_TRUE(log.Contains("Ads Yodo1 is Initialized"));
    // The fake can report a failure even after a finished start; only the level and text of the
    // log line matter here.
    yodo1->FailInitialize("no connection");
    EXPECT_TRUE(
        log.Contains(engine::log::Level::Error, "Failed initializing Ads: Yodo1, error: no connection"));
}

TEST_F(AdsManagerTest, AppodealStartsInTestModeAndLoadsOnceStarted) {
    Configure({AdsProvider::Appodeal});
    EXPECT_TRUE(appodeal->TestMode());
    EXPECT_TRUE(appodeal->LoadRequested(AdKind::Interstitial));
    EXPECT_TRUE(appodeal->LoadRequested(AdKind::Rewarded));
}

TEST_F(AdsManagerTest, PrivacyBeforeTheConfigurationReachesNoNetworkAndIsNotKept) {
    harness().Frames(1);
    // There is no network set up to take these settings and the manager does not store them, so
    // they have to be sent after the configuration to have an effect.
    ads->SetPrivacy(PrivacySettings{.Coppa = true, .GDPR = false, .CCPA = true});
    store().OnConfigLoaded(RemoteConfig{{AdsProvider::Appodeal}, 15});
    EXPECT_FALSE(appodeal->Privacy());
    // Yodo1 starts from its own flags only when it is configured; here it is not even listed.
    EXPECT_FALSE(yodo1->Privacy());
}

TEST_F(AdsManagerTest, PrivacyReachesBothNetworksEachInItsOwnTerms) {
    using platform::AdPrivacy;
    using platform::CcpaConsent;
    using platform::GdprConsent;
    Configure({AdsProvider::Yodo1});
    EXPECT_EQ(*yodo1->Privacy(), (AdPrivacy{GdprConsent::NonPersonalized, CcpaConsent::OptOut, false}))
        << "Yodo1 starts with CCPA on";
    struct Case {
        PrivacySettings settings;
        AdPrivacy appodeal;
        AdPrivacy yodo1;
    };
    // CCPA and Coppa translate alike for both networks: CCPA true gives OptOut, and Coppa fills
    // the last field. GDPR goes opposite ways: true gives NonPersonalized for Appodeal but
    // Personalized for Yodo1. The second case flips all three flags, so each field is seen with
    // both values.
    const Case cases[] = {
        {{.Coppa = false, .GDPR = true, .CCPA = false},
         {GdprConsent::NonPersonalized, CcpaConsent::OptIn, false},
         {GdprConsent::Personalized, CcpaConsent::OptIn, false}},
        {{.Coppa = true, .GDPR = false, .CCPA = true},
         {GdprConsent::Personalized, CcpaConsent::OptOut, true},
         {GdprConsent::NonPersonalized, CcpaConsent::OptOut, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings.ToString());
        ads->SetPrivacy(c.settings);
        EXPECT_EQ(*appodeal->Privacy(), c.appodeal) << "also a network the order leaves out";
        EXPECT_EQ(*yodo1->Privacy(), c.yodo1);
    }
}

TEST_F(AdsManagerTest, AScreenGoneBeforeItsRewardIsNotCalled) {
    Configure({AdsProvider::Yodo1});
    yodo1->LoadNow(AdKind::Rewarded);
    auto* screen = world().CreateObject("BonusScreen")->AddComponent<TestRewardedAds>();
    harness().Frames(1);
    engine::LogCapture log;
    screen->ShowRewarded();
    world().Destroy(&screen->gameObject());
    // Lets the removal of the screen take effect before the reward arrives.
    harness().Frames(1);
    yodo1->DeliverReward();
    harness().Frames(1);
    EXPECT_FALSE(log.Contains("success ads"));
    // The manager's own finish event still runs; only the callback of the destroyed screen is
    // skipped.
    EXPECT_EQ(journal, (Journal{"play", "finishes"}));
}

TEST_F(AdsManagerTest, TheTestControlLogsAPaidVideo) {
    Configure({AdsProvider::Yodo1});
    yodo1->LoadNow(AdKind::Rewarded);
    auto* control = world().CreateObject("TestAds")->AddComponent<TestRewardedAds>();
    harness().Frames(1);
    engine::LogCapture log;
    control->ShowRewarded();
    yodo1->DeliverReward();
    harness().Frames(1);
    EXPECT_TRUE(log.Contains("success ads"));
}

TEST_F(AdsManagerTest, ANetworkThatOutlivesTheManagerReportsIntoNothing) {
    Configure({AdsProvider::Yodo1});
    yodo1->LoadNow(AdKind::Rewarded);
    AskForVideo();
    // The persistent object carries the store as well as the manager, so store() must not be used
    // after this.
    world().Destroy(&persistent());
    harness().Frames(1);
    ads = nullptr;
    // Reward, close and failed load all arrive late, and the journal must keep just the play entry
    // from before.
    yodo1->DeliverReward();
    yodo1->Close();
    yodo1->FailLoad(AdKind::Rewarded, "gone");
    harness().Frames(2);
    EXPECT_EQ(journal, Journal{"play"});
    EXPECT_EQ(SessionOf(world()).ads.Get(), nullptr);
}

}  // namespace
}  // namespace sarvoli
