/*
 * Scenario tests that enter the bonus stage from the menu, spin its prize wheel and compare the
 * player's wallet before and after. OpenMenu writes the stored progress first and then taps its
 * way to the menu, so a test settles its tokens and ad wait there. Commands go through Run, which
 * moves the game on and answers in JSON; `state` supplies the scene, wallet, wheel and time scale.
 * Some tests call a menu object's method directly, to reach a check that a tap on the screen would
 * not.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_system.h"
#include "game/core/language.h"
#include "game/core/progress_manager.h"
#include "game/minigames/bonus_stage_notif.h"
#include "game/minigames/play_bonus_stage.h"
#include "game/minigames/wheel_odds.h"
#include "game/session/session.h"
#include "tests/scenarios/desktop_ads_fixture.h"

namespace sarvoli {
namespace {

using nlohmann::json;

constexpr std::string_view kNoticeClose = "/BonusStage/NoticeCanvas/BonusNotice/Panel/CloseButton";

// The bonus stage reached from the menu and played through the automation driver, with the desktop's
// test ads for the video that opens it without a token.
class BonusStageTest : public testkit::DesktopAdsFixture {
  protected:
    // The menu, reached from the title screen by a player who has seen the menu's tour; `adWaitOver`
    // lets the offer panel come up, otherwise the ad wait runs for another hour.
    void OpenMenu(int bonusTokens, bool adWaitOver) {
        // The reference stays on the live progress, and all three values are set before the start
        // button is tapped, so the menu opens with them already in place.
        ProgressManager& store = *SessionOf(game->world()).ChangeProgress();
        store.BonusToken = bonusTokens;
        store.menuTutsDone = true;
        // The time is reckoned from the world's own clock, not the machine's. Minus one minute
        // lies in the past, so the wait is over at once.
        store.nextAdTime = game->world().clock().Now() + engine::TimeSpan::FromMinutes(adWaitOver ? -1 : 60);
        Run("tap //StartButton");
        Run("wait //PlayBonusStage");
        // The loading screen lifts a moment after the menu is there.
        Run("seconds 1");
    }
    // Returned by value, so a result kept in a variable is a snapshot that later payments do not
    // alter.
    json Wallet() { return Run("state")["wallet"]; }
    // Runs until the wheel has paid, at most 15 s after the push; the wheel's part of `state`.
    json WaitForRest() {
        // A wheel that is still turning after the last second is returned as it is, so callers
        // must assert `doneSpin` before they trust the prize fields.
        for (int second = 0; second < 15; ++second) {
            const json wheel = Run("state")["minigame"];
            if (wheel["doneSpin"] == true) {
                return wheel;
            }
            Run("seconds 1");
        }
        return Run("state")["minigame"];
    }
    // The lookup is dereferenced unchecked, so call this while the menu, which holds the offer, is
    // open.
    BonusStageNotif& Offer() { return *game->world().FindObjectOfType<BonusStageNotif>(); }
};

TEST_F(BonusStageTest, ABonusTokenBuysOneSpinThatPaysExactlyThePrizeReadOnce) {
    OpenMenu(1, false);
    EXPECT_EQ(Run("get //PlayBonusStage")["interactable"], true);
    Run("tap //PlayBonusStage");
    Run("wait //SpinButton");
    // Taken after the stage has opened, when the token is already spent; from here on the prize is
    // the one change the wallet may show.
    const json before = Wallet();
    EXPECT_EQ(Run("state")["scene"], "BonusStage");
    EXPECT_EQ(before["BonusToken"], 0);
    EXPECT_EQ(Run("state")["minigame"]["kind"], "wheel");

    Run("tap //SpinButton");
    Run("frames 2");
    EXPECT_EQ(Run("state")["minigame"]["spinned"], true);
    EXPECT_EQ(Run("get //LeaveButton")["interactable"], false) << "the way out stays shut while it turns";
    const json wheel = WaitForRest();
    ASSERT_EQ(wheel["doneSpin"], true) << "the wheel was still turning 15 s after the push";
    EXPECT_EQ(wheel["angularVelocity"], 0.0);
    ASSERT_TRUE(wheel["bonusType"].is_string());
    // Translates the wheel's prize names into wallet keys. `at` throws on a name that is not
    // listed, so an unknown prize fails the test instead of adding a new key to the expected
    // wallet.
    const std::map<std::string, std::string> fieldOf = {
        {"Lives", "lives"}, {"Token", "token"}, {"Money", "money"}};
    const std::string field = fieldOf.at(wheel["bonusType"]);
    const int amount = wheel["bonusAmount"];
    // The whole wallet is compared, not just the paid field. With 3 lives and a Lives prize of 2,
    // lives must read 5 and every other entry must stay as it was.
    json expected = before;
    expected[field] = before[field].get<int>() + amount;
    EXPECT_EQ(Wallet(), expected);
    EXPECT_EQ(Run("get " + std::string(kNoticeClose))["active"], true);

    // Two seconds after the second tap, a new push would show as speed or as a changed angle, and
    // a second payment as a wallet that differs from `expected`.
    Run("tap //SpinButton");
    Run("seconds 2");
    const json after = Run("state")["minigame"];
    EXPECT_EQ(after["angularVelocity"], 0.0) << "a second spin pushed the wheel";
    EXPECT_EQ(after["angle"], wheel["angle"]);
    EXPECT_EQ(Wallet(), expected);

    // The notice is closed before the way out is tapped. The last wallet check then shows that the
    // prize outlives the change of scene and is not paid again in the menu.
    Run("tap " + std::string(kNoticeClose));
    Run("tap //LeaveButton");
    Run("wait //PlayBonusStage");
    EXPECT_EQ(Run("state")["scene"], "MenuScreen");
    EXPECT_EQ(Wallet(), expected);
}

// A player sees every prize: the whole wheel, rim and pointer, stands on the screen beside its panel.
TEST_F(BonusStageTest, TheWholeWheelStandsOnScreenBesideItsPanel) {
    OpenMenu(1, false);
    Run("tap //PlayBonusStage");
    Run("wait //SpinButton");
    engine::World& world = game->world();
    const engine::Vec2 screen = engine::InputOf(world).ScreenSize();
    const auto* camera = world.FindObjectOfType<engine::Camera>();
    const engine::GameObject* rim = Find("//WheelStand/Wheel");
    const engine::GameObject* arrow = Find("//WheelStand/WheelPointer/Arrow");
    const engine::GameObject* panel = Find("//Canvas/Controls");
    // Every pointer is checked here because the lines below dereference them; ASSERT ends the test
    // at once where EXPECT would run on.
    ASSERT_TRUE(camera != nullptr && rim != nullptr && arrow != nullptr && panel != nullptr);
    const engine::Vec2 centre = camera->WorldToScreen(rim->transform().Position(), screen);
    // Projects two world points one unit apart; the distance between them on the screen is the
    // scale that turns sprite sizes into pixels.
    const float pixelsPerUnit =
        camera->WorldToScreen({1, 0}, screen).x - camera->WorldToScreen({0, 0}, screen).x;
    // `size.x` is the full width, hence the half: a wheel 6 units wide at 50 pixels per unit has a
    // radius of 150 pixels.
    const float radius = rim->GetComponent<engine::SpriteRenderer>()->size.x / 2 * pixelsPerUnit;
    // Screen y grows downwards, so the arrow's upper edge is its centre minus half its height, and
    // a negative result lies above the screen.
    const float arrowTop = camera->WorldToScreen(arrow->transform().Position(), screen).y -
                           arrow->GetComponent<engine::SpriteRenderer>()->size.y / 2 * pixelsPerUnit;
    const auto controls = world.Module<engine::UiSystem>().ScreenRectOf(*panel);
    ASSERT_TRUE(controls.has_value());
    EXPECT_GE(centre.x - radius, 0) << "the wheel's left edge is off the screen";
    EXPECT_GE(arrowTop, 0) << "the pointer is off the top of the screen";
    EXPECT_LE(centre.y + radius, screen.y) << "the wheel's foot is off the screen";
    EXPECT_LT(centre.x + radius, controls->x) << "the panel hides the wheel's right side";
}

TEST_F(BonusStageTest, TheBackKeyPausesTheTurningWheelWhichStillPaysOnceAfterTheResume) {
    OpenMenu(1, false);
    Run("tap //PlayBonusStage");
    Run("wait //SpinButton");
    const json before = Wallet();
    Run("tap //SpinButton");
    Run("frames 10");
    Run("key back");
    Run("frames 2");
    ASSERT_EQ(Run("state")["timeScale"], 0);
    const json paused = Run("state")["minigame"];
    ASSERT_NE(paused["angularVelocity"], 0.0);
    // Longer than the 15 s that WaitForRest allows a spin, so a wheel that ignored the pause would
    // have come to rest and paid by now.
    Run("seconds 20");
    const json still = Run("state")["minigame"];
    EXPECT_EQ(still["angle"], paused["angle"]) << "the wheel turned on under the pause screen";
    EXPECT_EQ(still["angularVelocity"], paused["angularVelocity"]);
    EXPECT_EQ(still["doneSpin"], false);

    Run("key back");
    Run("frames 2");
    EXPECT_EQ(Run("state")["timeScale"], 1);
    const json wheel = WaitForRest();
    ASSERT_EQ(wheel["doneSpin"], true);
    ASSERT_TRUE(wheel["bonusType"].is_string());
    // Sums the change over all three prize fields, so the check needs no prize name. The token for
    // entry was spent before the snapshot and does not count; a prize of 5 paid twice would give
    // 10 and fail.
    const int paid = [&] {
        int sum = 0;
        for (const char* field : {"lives", "token", "money"}) {
            sum += Wallet()[field].get<int>() - before[field].get<int>();
        }
        return sum;
    }();
    EXPECT_EQ(paid, wheel["bonusAmount"]);

    // With the prize notice up, the back key closes it rather than pausing.
    Run("key back");
    Run("frames 2");
    EXPECT_EQ(Run("get " + std::string(kNoticeClose))["active"], false);
    EXPECT_EQ(Run("state")["timeScale"], 1);
}

// The odds panel shows the shipped wheel's measured figures with the command that measured them, and the
// back key closes it before it pauses.
TEST_F(BonusStageTest, TheOddsPanelPublishesTheMeasuredFiguresAndTheBackKeyClosesIt) {
    OpenMenu(1, false);
    Run("tap //PlayBonusStage");
    Run("wait //OddsButton");
    Run("tap //OddsButton");
    Run("frames 1");
    ASSERT_EQ(Run("get /BonusStage/OddsCanvas/OddsPanel")["active"], true);
    const WheelOdds& odds = testkit::ShippedGameAssets()->wheel.odds;
    // Share and bounds are fractions, multiplied by 100 for the panel: 0.125 is shown as "12.5 %",
    // followed by the low and high bounds in brackets.
    const MeasuredShare first = MeasureShare(odds.wins[0], odds.spins);
    EXPECT_EQ(
        Run("get /BonusStage/OddsCanvas/OddsPanel/Panel/Odds0/Measured")["text"],
        fmt::format("{:.1f} %  ({:.1f} % – {:.1f} %)", 100 * first.share, 100 * first.low, 100 * first.high));
    const std::string footnote = Run("get /BonusStage/OddsCanvas/OddsPanel/Panel/Footnote")["text"];
    // The number of spins is looked for as bare digits, so 20000 must stand in the note as
    // "20000", without a separator.
    EXPECT_NE(footnote.find(std::to_string(odds.spins)), std::string::npos) << footnote;
    EXPECT_EQ(footnote.find("--wheel-odds"), std::string::npos)
        << "the command line is for the docs: " << footnote;
    // Each column's heading is named and explained in the note.
    for (const char* column : {"WheelShare", "Measured"}) {
        const std::string heading =
            Run(std::string("get /BonusStage/OddsCanvas/OddsPanel/Panel/Header/") + column)["text"];
        EXPECT_NE(footnote.find(heading), std::string::npos) << heading << " in " << footnote;
    }
    Run("key back");
    Run("frames 2");
    EXPECT_EQ(Run("get /BonusStage/OddsCanvas/OddsPanel")["active"], false);
    EXPECT_EQ(Run("state")["timeScale"], 1);
    // With the panel gone, the same key now pauses: the first press left the time scale at 1, this
    // one brings it to 0.
    Run("key back");
    Run("frames 2");
    EXPECT_EQ(Run("state")["timeScale"], 0);
}

TEST_F(BonusStageTest, WithoutATokenTheButtonIsUnusableAndSaysWhy) {
    OpenMenu(0, false);
    EXPECT_EQ(Run("get //PlayBonusStage")["interactable"], false);
    EXPECT_EQ(Run("get /MenuScreen/BonusStageOffer/BonusStagePanel")["active"], false);
    // Called directly because the button is not interactable; this reaches the method's own token
    // check and the notice that gives the reason.
    game->world().FindObjectOfType<PlayBonusStage>()->PlayBonusLevel();
    Run("frames 1");
    EXPECT_EQ(Run("get //NoticeText")["text"],
              SessionOf(game->world()).texts.Get()->notEnoughBonusToken[kEnglish]);
    EXPECT_EQ(Run("state")["scene"], "MenuScreen");
}

// Through the offer (true) or the bonus-stage button (false).
class BonusStageEntryTest : public BonusStageTest, public ::testing::WithParamInterface<bool> {};

// A second press while the stage is on its way (a double tap) buys no second visit.
TEST_P(BonusStageEntryTest, EachWaySpendsOneOfTwoTokensAndOpensTheStage) {
    // Two tokens, so that the second press could be paid for. With one, it would be refused for
    // want of a token and a double charge would go unseen. No frame runs between the presses, so
    // the stage cannot have opened yet.
    OpenMenu(2, false);
    for (int press = 0; press < 2; ++press) {
        if (GetParam()) {
            Offer().CheckToken();
        } else {
            game->world().FindObjectOfType<PlayBonusStage>()->PlayBonusLevel();
        }
    }
    Run("wait //SpinButton");
    EXPECT_EQ(Wallet()["BonusToken"], 1);
}

// Bool() yields false and true, so the test runs once for each way in.
INSTANTIATE_TEST_SUITE_P(OfferOrButton, BonusStageEntryTest, ::testing::Bool());

TEST_F(BonusStageTest, WithoutATokenTheOfferAsksAndNoHidesIt) {
    OpenMenu(0, true);
    // The panel is shown by hand, so the test does not depend on the moment the offer comes up by
    // itself.
    Offer().bonusStagePanel->SetActive(true);
    Offer().CheckToken();
    Run("frames 1");
    EXPECT_EQ(Run("get //DialogText")["text"], testkit::ShippedGameAssets()->wheel.messageAsk[kEnglish]);
    Run("tap //No");
    Run("frames 2");
    EXPECT_EQ(Run("get /MenuScreen/BonusStageOffer/BonusStagePanel")["active"], false);
    EXPECT_EQ(Run("state")["scene"], "MenuScreen");
}

TEST_F(BonusStageTest, WithoutATokenYesPlaysTheVideoAndItsEndOpensTheStageForNothing) {
    OpenMenu(0, true);
    Run("seconds 3");  // the test network loads its video
    Offer().bonusStagePanel->SetActive(true);
    Offer().CheckToken();
    Run("frames 1");
    Run("tap //Yes");
    Run("wait //AdCloseButton");
    // Nobody taps the close button: the video is left to run out, and its end alone has to open
    // the stage.
    Run("seconds 6");
    Run("wait //SpinButton");
    EXPECT_EQ(Run("state")["scene"], "BonusStage");
    // The balance began at 0 and must still be 0, so the video neither charges a token nor leaves
    // one behind.
    EXPECT_EQ(Wallet()["BonusToken"], 0);
}

}  // namespace
}  // namespace sarvoli
