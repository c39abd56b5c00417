/*
 * Tests the offer to double a finished level's money for watching a video, against an ad network
 * whose every answer the test gives by hand. The fixture ends a level, delivers the configuration,
 * finishes the network's start and loads a rewarded video, in that order, so that a video is
 * ready. Offer then puts the button and the bonus component on the canvas, and each test plays the
 * network's part with a reward, a failure or a used-up video. The outcome is read from the wallet
 * in store(), the button, the label and the notice text.
 */
#include "game/ads/double_money_bonus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log_capture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/ads/ads_manager.h"
#include "platform/ads/test_ad_network.h"
#include "tests/game/level_fixture.h"
#include "tests/game/notice_probe.h"

namespace sarvoli {
namespace {

using platform::AdKind;

// A finished level with the double-money offer on its result screen and a network the test drives.
class DoubleMoneyBonusTest : public testkit::LevelFixture {
  protected:
    // Default member initializers run before this body, so the network held in yodo1 already
    // exists when it is wired into the manager.
    DoubleMoneyBonusTest() : notices(world()) {
        ads = persistent().AddComponent<AdsManager>(
            AdsManager::Wiring{yodo1, std::make_shared<platform::TestAdNetwork>("Appodeal")});
        // Installed before the configuration arrives below. The lambda reads the ads pointer when
        // it is called, so that pointer must be set first.
        store().SetAdsInitializer(
            [this](const std::vector<AdsProvider>& order) { ads->InitializeAds(order); });
        Build();
        RunToEnd();
        store().OnConfigLoaded(RemoteConfig{{AdsProvider::Yodo1}, 15});
        yodo1->FinishInitialize();
        yodo1->LoadNow(AdKind::Rewarded);
    }

    // May be called more than once in a test: button, label and bonus then point to the newest
    // offer.
    DoubleMoneyBonus& Offer(int levelMoney) {
        // Set before the component is created, because the amount decides whether the offer is
        // shown at all. The level has already ended, so this money has not gone through the payout
        // to the wallet.
        states->money = levelMoney;
        engine::GameObject* object =
            engine::ui_builder::Element(*canvas, "DoubleMoneyButton", {0, 0}, {300, 60});
        button = engine::ui_builder::AddButton(*object, "x2", engine::Color::White);
        label = object->GetComponentInChildren<engine::Text>();
        DoubleMoneyBonus::Wiring wiring{{"tanya", "ask"},
                                        {"Digandakan!", "Doubled!"},
                                        {"Siap dalam x menit", "Available in x minutes"},
                                        button,
                                        label,
                                        states};
        bonus = object->AddComponent<DoubleMoneyBonus>(std::move(wiring));
        // Gives the new component a frame to bring the button and label up to date.
        harness().Frames(1);
        return *bonus;
    }

    testkit::NoticeProbe notices;
    std::shared_ptr<platform::TestAdNetwork> yodo1 = std::make_shared<platform::TestAdNetwork>("Yodo1");
    AdsManager* ads = nullptr;
    DoubleMoneyBonus* bonus = nullptr;
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(DoubleMoneyBonusTest, APaidVideoDoublesTheLevelsMoneyOnceAndTheButtonIsNotUsableAgain) {
    Offer(120);
    ASSERT_TRUE(button->Interactable());
    const int money = store().money;
    const int revenue = store().allTimeRevenue;
    bonus->PlayRewardAds();
    EXPECT_FALSE(button->Interactable()) << "unusable from the moment the video is asked for";
    yodo1->DeliverReward();
    harness().Frames(1);
    // The video pays the level's amount once more, so the wallet rises by 120, while the notice
    // names the doubled sum, 2 × 120 = 240.
    EXPECT_EQ(store().money, money + 120);
    EXPECT_EQ(store().allTimeRevenue, revenue + 120);
    EXPECT_EQ(notices.Text(), "Doubled! Rp. 240 K");

    harness().clock().Advance(engine::TimeSpan::FromMinutes(16));
    harness().Frames(2);
    EXPECT_FALSE(button->Interactable()) << "the wait being over does not offer the same level again";
    // With a fresh video loaded, the count of shows can stay at 1 just because the bonus refuses,
    // not because nothing was ready.
    yodo1->LoadNow(AdKind::Rewarded);
    bonus->PlayRewardAds();
    EXPECT_EQ(yodo1->Shows(AdKind::Rewarded), 1);
}

TEST_F(DoubleMoneyBonusTest, ALevelThatEarnedNothingOrLostIsNotOffered) {
    for (const int levelMoney : {0, -30}) {
        SCOPED_TRACE(levelMoney);
        Offer(levelMoney);
        EXPECT_FALSE(bonus->gameObject().ActiveSelf());
        // Called directly, past the hidden button, to check that the method itself refuses as
        // well.
        bonus->PlayRewardAds();
        EXPECT_EQ(yodo1->Shows(AdKind::Rewarded), 0);
    }
}

TEST_F(DoubleMoneyBonusTest, WhileTheWaitRunsTheLabelSaysTheWholeMinutesLeft) {
    // Part minutes are cut off, so 7.5 minutes read as 7, which takes the place of the x in the
    // wired text. Advancing by 8 minutes then passes the end of the wait.
    store().nextAdTime = world().clock().Now() + engine::TimeSpan::FromMinutes(7.5);
    Offer(50);
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(label->GetText(), "Available in 7 minutes");
    harness().clock().Advance(engine::TimeSpan::FromMinutes(8));
    harness().Frames(1);
    EXPECT_TRUE(button->Interactable());
}

TEST_F(DoubleMoneyBonusTest, ARequestWithoutAReadyVideoLeavesTheButtonUsable) {
    Offer(50);
    yodo1->Show(AdKind::Rewarded);  // uses the loaded video up
    yodo1->Close();
    bonus->PlayRewardAds();
    EXPECT_TRUE(button->Interactable());
}

TEST_F(DoubleMoneyBonusTest, AFailedVideoOnlyLogsAndPaysNothing) {
    Offer(80);
    const int money = store().money;
    // Has to exist before the video is asked for, so that it catches the warning logged on
    // failure.
    engine::LogCapture log;
    bonus->PlayRewardAds();
    yodo1->FailShow("Video unavailable");
    harness().Frames(1);
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "Rewarded Ads error: Video unavailable"));
    EXPECT_EQ(store().money, money);
    EXPECT_FALSE(notices.Showing());
}

}  // namespace
}  // namespace sarvoli
