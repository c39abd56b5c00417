/*
 * Drives a simulated ad network in a headless world and checks what it reports and on which frame.
 * The fixture builds the network, subscribes to its events and writes them into a journal with the
 * frame number. Tests move time by stepping frames, so at least one step lies between a call and
 * the report expected from it. An ad is shown after the network was initialised and the ad loaded;
 * the settings given at construction choose delays, fill rate and failures.
 */
#include "platform/ads/simulated_ad_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/harness.h"

namespace platform {
namespace {

// A network in a headless world (30 frames a second), with every report written down as it arrives.
class SimulatedAdNetworkTest : public ::testing::Test {
  protected:
    // Replaces any network made before, which ends references returned by earlier calls. The
    // events are subscribed before the caller can initialise the network, so the journal misses
    // none of these reports.
    SimulatedAdNetwork& Make(SimulatedAdSettings settings = {}) {
        network.emplace(harness.world(), "Appodeal", std::move(settings));
        AdNetworkEvents& events = network->Events();
        events.initialized.Subscribe([this] { Note("initialized"); });
        events.initializationFailed.Subscribe(
            [this](const std::string& why) { Note("start failed: " + why); });
        events.loaded.Subscribe([this](AdKind kind) { Note("loaded " + std::string(AdKindName(kind))); });
        events.loadFailed.Subscribe([this](AdKind, const std::string& why) { Note("load failed: " + why); });
        events.showFailed.Subscribe([this](AdKind, const std::string& why) { Note("show failed: " + why); });
        events.rewardEarned.Subscribe([this] { Note("reward"); });
        events.closed.Subscribe([this](AdKind kind) { Note("closed " + std::string(AdKindName(kind))); });
        return *network;
    }

    // Frames count from the start of the harness; neither a new network nor a cleared journal sets
    // them back.
    void Note(const std::string& what) { journal.push_back(what + " @" + std::to_string(harness.Frame())); }

    // Overrides the caller's start delay with 0. Even then the start takes a frame to be reported,
    // so one is stepped and its entry cleared: the test begins with an empty journal at a frame
    // above 0.
    SimulatedAdNetwork& Started(SimulatedAdSettings settings = {}) {
        settings.initDelaySeconds = 0;
        SimulatedAdNetwork& started = Make(std::move(settings));
        started.Initialize();
        harness.Frames(1);
        journal.clear();
        return started;
    }

    // Declared before the network, which is built on its world: members are destroyed in reverse
    // order, so the network goes first.
    engine::Harness harness;
    std::optional<SimulatedAdNetwork> network;
    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

TEST_F(SimulatedAdNetworkTest, StartsAfterItsDelayAndLoadsAfterItsOwn) {
    // At 30 frames a second the start is reported at frame 30. The load is asked for there and
    // takes 60 frames more, hence frame 90.
    SimulatedAdNetwork& ads = Make({.initDelaySeconds = 1, .loadDelaySeconds = 2});
    ads.Initialize();
    harness.Frames(30);
    ads.Load(AdKind::Rewarded);
    EXPECT_FALSE(ads.IsLoaded(AdKind::Rewarded));
    harness.Frames(60);
    EXPECT_TRUE(ads.IsLoaded(AdKind::Rewarded));
    EXPECT_FALSE(ads.IsLoaded(AdKind::Interstitial)) << "each kind is loaded on its own";
    EXPECT_EQ(journal, (Journal{"initialized @30", "loaded rewarded video @90"}));
}

TEST_F(SimulatedAdNetworkTest, ASecondInitialisationIsReportedAgainOnceItHasStarted) {
    SimulatedAdNetwork& ads = Make({.initDelaySeconds = 1});
    ads.Initialize();
    harness.Frames(10);
    // Frame 10 of 30. The start under way keeps its end at frame 30 instead of moving it to 40,
    // and is reported once.
    ads.Initialize();
    harness.Frames(20);
    EXPECT_EQ(journal, Journal{"initialized @30"}) << "a start under way is not started twice";
    // A network that has started answers on the next frame, 31, without waiting through its delay
    // again until 60.
    ads.Initialize();
    harness.Frames(1);
    EXPECT_EQ(journal, (Journal{"initialized @30", "initialized @31"}));
}

TEST_F(SimulatedAdNetworkTest, ANetworkThatIsNotStartedRefusesToLoadLater) {
    SimulatedAdNetwork& ads = Make();
    ads.Load(AdKind::Rewarded);
    EXPECT_TRUE(journal.empty()) << "reports never come from inside the call";
    harness.Frames(1);
    EXPECT_EQ(journal, Journal{"load failed: The network is not initialised @1"});
}

TEST_F(SimulatedAdNetworkTest, ARewardedVideoPaysWhenItsCountdownEndsThenClosesItself) {
    SimulatedAdNetwork& ads = Started({.loadDelaySeconds = 0, .adSeconds = 5});
    ads.Load(AdKind::Rewarded);
    harness.Frames(1);
    journal.clear();
    ads.Show(AdKind::Rewarded);
    EXPECT_FALSE(ads.IsLoaded(AdKind::Rewarded)) << "showing uses the ad up";
    const std::int64_t shownAt = harness.Frame();
    // Five seconds are 150 frames. After 149 of them one frame's time, 1/30 s, is left, and the
    // tolerance absorbs the rounding of the summed steps.
    harness.Frames(149);
    ASSERT_TRUE(ads.Showing());
    EXPECT_NEAR(ads.Showing()->secondsLeft, 1.0 / 30, 1e-6);
    harness.Frames(1);
    EXPECT_FALSE(ads.Showing());
    const std::string at = " @" + std::to_string(shownAt + 150);
    // Both reports fall on the frame that ends the countdown, and the reward has to come before
    // the closing.
    EXPECT_EQ(journal, (Journal{"reward" + at, "closed rewarded video" + at}));
}

TEST_F(SimulatedAdNetworkTest, AVideoClosedEarlyPaysNothing) {
    SimulatedAdNetwork& ads = Started({.loadDelaySeconds = 0});
    ads.Load(AdKind::Rewarded);
    harness.Frames(1);
    ads.Show(AdKind::Rewarded);
    harness.Frames(30);
    journal.clear();
    ads.Close();
    // Runs on for more than six seconds, so that a countdown still going after Close would show
    // itself by a reward.
    harness.Frames(200);
    EXPECT_EQ(journal.size(), 1u);
    // Searching backwards from position 0 tests for a prefix, which leaves the frame number open.
    EXPECT_EQ(journal.front().rfind("closed rewarded video", 0), 0u);
}

TEST_F(SimulatedAdNetworkTest, TesterSettingsMakeTheNetworkFail) {
    struct Case {
        const char* name;
        SimulatedAdSettings settings;
        const char* report;
    };
    const Case cases[] = {
        {"start", {.initFailure = "Bad key"}, "start failed: Bad key"},
        {"fill", {.loadDelaySeconds = 0, .fillRate = 0, .noFillReason = "No fill"}, "load failed: No fill"},
        {"show", {.loadDelaySeconds = 0, .showFailure = "Player error"}, "show failed: Player error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old network goes before the journal is cleared, so nothing it might still report
        // ends up in this case's entries.
        network.reset();
        journal.clear();
        SimulatedAdSettings settings = c.settings;
        settings.initDelaySeconds = 0;
        SimulatedAdNetwork& ads = Make(settings);
        ads.Initialize();
        harness.Frames(1);
        ads.Load(AdKind::Rewarded);
        harness.Frames(1);
        ads.Show(AdKind::Rewarded);
        harness.Frames(1);
        bool reported = false;
        // The same three steps run whichever setting is to fail, and steps after the failing one
        // may add reports of their own, so the expected report is looked for among them all.
        for (const std::string& line : journal) {
            reported = reported || line.rfind(c.report, 0) == 0;
        }
        EXPECT_TRUE(reported);
        EXPECT_FALSE(ads.Showing());
    }
}

TEST_F(SimulatedAdNetworkTest, AFailedLoadIsTriedAgainOnlyWhenAskedTo) {
    for (const bool retry : {false, true}) {
        SCOPED_TRACE(retry);
        network.reset();
        SimulatedAdNetwork& ads = Started({.loadDelaySeconds = 1, .fillRate = 0, .retryDelaySeconds = 2});
        ads.SetRetryFailedLoads(retry);
        ads.Load(AdKind::Interstitial);
        // With retries the first load fails after 30 frames, the wait takes 60 and the second load
        // another 30, so the second failure falls on the last frame. Without them the count stays
        // at one.
        harness.Frames(30 + 60 + 30);
        EXPECT_EQ(journal.size(), retry ? 2u : 1u);
    }
}

TEST_F(SimulatedAdNetworkTest, AHalfFilledNetworkIsTheSameOnEveryRun) {
    std::vector<bool> runs[2];
    for (auto& fills : runs) {
        // The new network starts at a later frame of the same world, so equal runs show that the
        // fills do not depend on the frame number.
        network.reset();
        SimulatedAdNetwork& ads = Started({.loadDelaySeconds = 0, .fillRate = 0.5});
        for (int i = 0; i < 20; ++i) {
            ads.Load(AdKind::Rewarded);
            harness.Frames(1);
            fills.push_back(ads.IsLoaded(AdKind::Rewarded));
            // Uses the ad up; left loaded, it would make the next round read true whatever its own
            // load gave.
            if (ads.IsLoaded(AdKind::Rewarded)) {
                ads.Show(AdKind::Rewarded);
                ads.Close();
                harness.Frames(1);
            }
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
    // Equal runs alone would also come from a network that always or never fills, so both outcomes
    // have to occur among the 20 loads.
    EXPECT_NE(std::count(runs[0].begin(), runs[0].end(), true), 0);
    EXPECT_NE(std::count(runs[0].begin(), runs[0].end(), false), 0);
}

TEST_F(SimulatedAdNetworkTest, ShowingWithoutAnAdFailsAndKeepsThePrivacyItWasGiven) {
    SimulatedAdNetwork& ads = Started();
    ads.Show(AdKind::Interstitial);
    harness.Frames(1);
    EXPECT_EQ(journal, Journal{"show failed: No ad is loaded @" + std::to_string(harness.Frame())});
    const AdPrivacy privacy{GdprConsent::NonPersonalized, CcpaConsent::OptOut, true};
    ads.SetPrivacy(privacy);
    EXPECT_EQ(*ads.Privacy(), privacy);
}

}  // namespace
}  // namespace platform
