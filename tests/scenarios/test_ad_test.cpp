/*
 * Plays a simulated rewarded video from request to close, once cut short and once watched through,
 * and checks the reward, the music and the wait for the next ad. The constructor brings every test
 * past the title screen, and AskForVideo then opens a video whose reward callback raises the
 * shared counter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "game/ads/ads_manager.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"
#include "tests/scenarios/desktop_ads_fixture.h"

namespace sarvoli {
namespace {

using nlohmann::json;

// The desktop game with its simulated networks as shipped, watched and closed through the driver.
class TestAdTest : public testkit::DesktopAdsFixture {
  protected:
    TestAdTest() {
        Run("tap //StartButton");
        Run("seconds 1");
        // Without a network the run plays on the built-in configuration: Yodo1 first, then Appodeal.
        EXPECT_EQ(Run("state")["adsOrder"], json({"Yodo1", "Appodeal"}));
    }

    bool MusicAudible() {
        const json music = Run("state")["audio"]["music"];
        // The empty check comes first so that music[0] is read only when an entry exists.
        return !music.empty() && music[0]["audible"] == true;
    }
    void AskForVideo() {
        // Waits on Yodo1 because it is first in the order checked by the constructor.
        ASSERT_TRUE(game->RunUntil([this] {
            return SessionOf(game->world()).ads.Get()->Wrapper(AdsProvider::Yodo1)->IsRewardedReady();
        }));
        SessionOf(game->world()).ads.Get()->ShowRewarded([this] { ++rewards; }, nullptr);
        Run("frames 1");
    }

    int rewards = 0;
};

TEST_F(TestAdTest, AVideoClosedEarlyPaysNothingAndTheMusicComesBack) {
    ASSERT_TRUE(MusicAudible());
    AskForVideo();
    EXPECT_EQ(Run("get //Title")["text"], "Test ad — Yodo1");
    EXPECT_EQ(Run("get //Countdown")["text"], "5");
    EXPECT_FALSE(MusicAudible());
    Run("seconds 2");
    // Two of the five seconds have passed, so 3 remain and the close comes before the reward is
    // due.
    EXPECT_EQ(Run("get //Countdown")["text"], "3");
    Run("tap //AdCloseButton");
    Run("frames 2");
    EXPECT_FALSE(Find("//AdCloseButton"));
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(MusicAudible());
    AskForVideo();
    EXPECT_EQ(Run("get //Title")["text"], "Test ad — Yodo1") << "closing loaded the next video";
}

TEST_F(TestAdTest, AVideoWatchedToItsEndPaysAndRestartsTheWait) {
    AskForVideo();
    // Five seconds use up the whole countdown, and the ad then goes away without a tap on its
    // close button.
    Run("seconds 5");
    Run("frames 2");
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Find("//AdCloseButton"));
    EXPECT_TRUE(MusicAudible());
    const ProgressManager& store = *SessionOf(game->world()).Progress();
    // 14.9 minutes is 14 minutes 54 seconds, a lower bound that tolerates the frames run since the
    // wait was set.
    EXPECT_GT(store.nextAdTime, game->world().clock().Now() + engine::TimeSpan::FromMinutes(14.9));
    EXPECT_EQ(Run("state")["nextAdTime"], store.nextAdTime.ToIsoString());
}

}  // namespace
}  // namespace sarvoli
