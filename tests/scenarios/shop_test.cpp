/*
 * Plays the menu's shop end to end: buying items, upgrades and bowls, waiting for their delivery,
 * and finishing a wait early with gems. A test first writes a save with PrepareSave, then boots a
 * second game on the same data folder, opens the menu and taps through panels and dialogs.
 * Deliveries are brought on by advancing the game's clock or by booting again at a later time.
 * Results are read from the driver's `state`, from the texts on screen and from the progress
 * store, which the tests also change directly to set up rare situations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/language.h"
#include "game/core/level_manager.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"
#include "game/shop/upgrade_bowl_set.h"
#include "game/shop/upgrade_manager.h"
#include "game/shop/upgrade_panel.h"
#include "tests/scenarios/game_driver.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli {
namespace {

using nlohmann::json;

// The shop on the menu, played through the automation driver as a test script would: the panels are
// opened the way the shop row's buttons open them.
class ShopTest : public testkit::GameFixture {
  protected:
    // Starts (or restarts) the game at `start` and waits for the title screen.
    void Boot(engine::DateTime start = *engine::DateTime::FromComponents(2026, 1, 1, 10, 0, 0)) {
        // The old game goes before the new one is built on the same data folder. The driver still
        // belongs to the old game until it is replaced below, so no command may run in between.
        game.reset();
        engine::HarnessConfig config;
        config.buildList = MakeGameBuildList(testkit::ShippedGameAssets());
        config.dataFolder = dataFolder;
        // The game's clock begins here, not at the real time. Two boots without an argument both
        // begin at ten o'clock, so a wait saved by the first is still running in the second unless
        // a later start is passed.
        config.start = start;
        game = std::make_unique<engine::Harness>(std::move(config));
        driver = std::make_unique<testkit::GameDriver>(*game);
        Run("seconds 6");
        Run("wait //StartButton");
    }

    // A save with `money` thousands and the menu's tour seen, as a player who has played a while has. Its
    // ad wait runs on, so the menu's bonus-stage offer never stands in front of the shop.
    void PrepareSave(int money) {
        // This leaves a first game running on its title screen. A test can set more fields through
        // Store() and save again, then calls Boot so that the game under test loads them as a
        // returning player's would.
        Boot();
        Store().money = money;
        Store().menuTutsDone = true;
        Store().nextAdTime = engine::DateTime::MaxValue();
        Store().SaveData();
    }

    // The bowl set is the panel the menu opens with, so bowl tests can use it right away, while
    // item tests call ShowItem first.
    void OpenMenu() {
        Run("tap //StartButton");
        Run("wait //UpgradeBowlSet");
        Run("frames 2");
    }

    json Run(std::string_view command) { return driver->Run(command); }
    std::string TextOf(std::string_view path) { return Run("get " + std::string(path)).value("text", ""); }
    // An object expected to be hidden is asked for by its full path or through a parent that is on
    // screen. For one that may not exist at all, use OnScreen.
    bool Shown(std::string_view path) { return Run("get " + std::string(path)).value("active", false); }
    // The running waits, keyed by item and kind, such as "Emping_buy" or "Kerupuk_amount";
    // `remaining` is in seconds.
    json Upgrades() { return Run("state")["upgrades"]; }
    // Whether an object by that name is on screen, without expecting it to be.
    bool OnScreen(std::string_view name) {
        // A reply without `active` counts as false, so a missing object and a hidden one give the
        // same answer.
        return driver->Ask("get //" + std::string(name)).value("active", false);
    }

    // Fetched at each call and not kept across a Boot, which destroys the game the store belongs
    // to.
    ProgressManager& Store() { return *SessionOf(game->world()).ChangeProgress(); }
    static UpgradeManager& Scheduler() { return *UpgradeManager::Instance; }
    // What the shop row's item button does.
    void ShowItem(const std::string& name) {
        Scheduler().ShowMenu(name);
        Run("frames 1");
    }

    // Buys what the panel shows: taps its offer (the buy button unless told) and says yes to the question.
    void BuyShown(std::string_view offer = "//BuyButton") {
        // The first tap only opens the question; the money is taken at Yes. The wallet must hold
        // more than the price: otherwise the dialog is the not-enough one, and the same Yes tap
        // opens the bonus panel and buys nothing.
        Run("tap " + std::string(offer));
        Run("tap //DialogBox/Panel/Yes");
    }

    std::unique_ptr<testkit::GameDriver> driver;
};

constexpr std::string_view kPanel = "//UpgradePanel";
constexpr std::string_view kDialog = "//DialogBox/Panel/DialogText";
constexpr std::string_view kNotice = "//Notice/Panel/NoticeText";
// The amount's upgrade and accelerate buttons take turns in this panel, so tests name them by full
// path when one of them may be hidden.
constexpr std::string_view kRows = "/Persistent/ShopPanels/UpgradePanel/ExtendedPanel/";

TEST_F(ShopTest, EmpingBoughtOnTheMenuArrivesAfterItsWaitWithANotice) {
    PrepareSave(1000);
    Boot();
    OpenMenu();
    ShowItem("Emping");
    EXPECT_EQ(TextOf("//UpgradePanel/Description"), "Unlock Emping to give your customers more choice.");
    EXPECT_EQ(TextOf("//BuyButton/Label"), "150 K");
    EXPECT_EQ(TextOf("//BuyWait"), "🕒 2 min") << "the wait is known before paying";

    Run("tap //BuyButton");
    EXPECT_EQ(TextOf(kDialog), "Do you want to buy Melinjo Crackers?");
    Run("tap //DialogBox/Panel/Yes");
    EXPECT_EQ(Run("state")["wallet"]["money"], 850);
    ASSERT_TRUE(Upgrades().contains("Emping_buy"));
    // Two minutes are 120 seconds; the tolerance leaves room for the frames that pass after the
    // tap.
    EXPECT_NEAR(Upgrades()["Emping_buy"]["remaining"].get<double>(), 120, 0.1);
    Run("seconds 1.5");
    EXPECT_EQ(TextOf("//UpgradePanel/WaitPanel/Countdown"), "In progress\n01m : 58s");

    // The argument is in minutes. The jump passes the roughly 118.5 seconds left, and the frames
    // let the scheduler deliver the item and bring up its notice.
    Run("clock advance 2");
    Run("frames 2");
    EXPECT_TRUE(Upgrades().empty());
    EXPECT_EQ(TextOf(kNotice), "Melinjo Crackers is ready to sell!");
    EXPECT_TRUE(Store().GetTopping("Emping")->owned);
    // Once the item is owned, the open panel changes by itself: its name replaces the sales line,
    // and the amount and refill rows replace the wait.
    EXPECT_EQ(TextOf("//UpgradePanel/Description"), "Melinjo Crackers");
    EXPECT_FALSE(Shown("//UpgradePanel/WaitPanel"));
    EXPECT_TRUE(Shown("//UpgradePanel/ExtendedPanel"));
}

TEST_F(ShopTest, AWaitThatEndsWhileTheGameIsClosedCompletesAtStartWithItsNotice) {
    PrepareSave(1000);
    Boot();
    OpenMenu();
    ShowItem("Emping");
    BuyShown();
    ASSERT_TRUE(Upgrades().contains("Emping_buy"));
    Run("quit");

    // An hour after the first start, long past the two-minute wait, so the delivery has to happen
    // while the game starts.
    Boot(*engine::DateTime::FromComponents(2026, 1, 1, 11, 0, 0));
    EXPECT_TRUE(Upgrades().empty());
    EXPECT_TRUE(Store().GetTopping("Emping")->owned);
    EXPECT_TRUE(Shown("//Notice"));
    EXPECT_EQ(TextOf(kNotice), "Melinjo Crackers is ready to sell!");
    Run("tap //Notice/Panel/MsgBox");
    OpenMenu();
    ShowItem("Emping");
    EXPECT_EQ(TextOf("//UpgradePanel/Description"), "Melinjo Crackers");
}

TEST_F(ShopTest, EveryWaitThatEndedWhileTheGameWasClosedIsAnnouncedInTurnAtStart) {
    PrepareSave(1000);
    Boot();
    OpenMenu();
    // Emping is bought first but announced last below, which shows that the notices don't follow
    // the order of purchase.
    ShowItem("Emping");
    BuyShown();
    ShowItem("Kerupuk");
    BuyShown("//AmountUpgrade");
    BuyShown("//RefillUpgrade");
    // Waits are kept per item and kind, so Kerupuk's amount and refill run side by side.
    ASSERT_EQ(Upgrades().size(), 3u);
    Run("quit");

    Boot(*engine::DateTime::FromComponents(2026, 1, 1, 11, 0, 0));
    EXPECT_TRUE(Upgrades().empty());
    // Completed in the scheduler's order: by item, and an item's amount before its refill.
    for (const char* notice : {"Crackers now has a bigger stock!", "Crackers now refills faster!",
                               "Melinjo Crackers is ready to sell!"}) {
        // Tapping a notice away brings up the next one, so each has to be on screen before its
        // text is read.
        ASSERT_TRUE(Shown("//Notice")) << notice;
        EXPECT_EQ(TextOf(kNotice), notice);
        Run("tap //Notice/Panel/MsgBox");
    }
    EXPECT_FALSE(Shown("/Persistent/NoticeManager/Notice")) << "nothing more to tell";
}

TEST_F(ShopTest, AnItemDeliveredDuringALevelJoinsTheNextLevelAndItsNoticeWaitsForTheMenu) {
    PrepareSave(1000);
    Boot();
    OpenMenu();
    ShowItem("Emping");
    BuyShown();
    Run("tap /MenuScreen/Canvas/LevelPanel/LevelScroll/LevelGrid/Level01");
    ASSERT_TRUE(game->RunUntil([this] { return Run("state").contains("level"); }, 5));
    Run("frames 2");
    // Paid for but not delivered yet, so this level's counter is built without it.
    EXPECT_FALSE(OnScreen("Button_Emping"));
    EXPECT_TRUE(OnScreen("Button_Kerupuk"));

    // Three minutes pass the two-minute wait. The scheduler works during a level too: the item is
    // owned at once, and only the counter and the notice hold back.
    Run("clock advance 3");
    Run("frames 2");
    EXPECT_TRUE(Store().GetTopping("Emping")->owned);
    EXPECT_FALSE(OnScreen("Button_Emping")) << "the level keeps its own items";
    EXPECT_FALSE(Shown("/Persistent/NoticeManager/Notice"));

    // Leaves the level directly, without playing it to its result.
    ChangeScene(SessionOf(game->world()), "MenuScreen");
    ASSERT_TRUE(game->RunUntil([this] { return Run("state")["scene"] == "MenuScreen"; }, 5));
    Run("frames 2");
    EXPECT_EQ(TextOf(kNotice), "Melinjo Crackers is ready to sell!");
    Run("tap //Notice/Panel/MsgBox");
    Run("tap /MenuScreen/Canvas/LevelPanel/LevelScroll/LevelGrid/Level01");
    ASSERT_TRUE(game->RunUntil([this] { return Run("state").contains("level"); }, 5));
    Run("frames 2");
    EXPECT_TRUE(OnScreen("Button_Emping"));
}

TEST_F(ShopTest, ALargerStockAndASecondBowlAreOnTheCounterOfTheNextLevel) {
    PrepareSave(1000);
    Boot();
    OpenMenu();
    ShowItem("Kerupuk");
    BuyShown("//AmountUpgrade");
    Scheduler().ShowBowlMenu();
    BuyShown("//UpgradeBowlSet/AddButton");
    EXPECT_EQ(Run("state")["wallet"]["money"], 1000 - 30 - 300);
    // Long enough for both waits, one minute for the stock and five for the bowl.
    Run("clock advance 6");
    Run("frames 2");
    EXPECT_TRUE(Upgrades().empty());
    EXPECT_EQ(Run("state")["wallet"]["maxBowl"], 2);

    // One notice for each of the two deliveries; both are read away before the level is tapped.
    Run("tap //Notice/Panel/MsgBox");
    Run("tap //Notice/Panel/MsgBox");
    Run("tap /MenuScreen/Canvas/LevelPanel/LevelScroll/LevelGrid/Level01");
    ASSERT_TRUE(game->RunUntil([this] { return Run("state").contains("level"); }, 5));
    Run("frames 2");
    EXPECT_EQ(Run("state")["level"]["stocks"]["Kerupuk"], 8);
    // The stands follow the number of bowls: with two owned there is a second and no third.
    EXPECT_TRUE(OnScreen("Stand2"));
    EXPECT_FALSE(OnScreen("Stand3"));
}

TEST_F(ShopTest, MoneyEqualToThePriceIsNotEnoughAndGetBonusOpensTheBonusPanel) {
    // Exactly Emping's price: 150 against 150 K is refused, as a purchase needs more than it
    // costs.
    PrepareSave(150);
    Boot();
    OpenMenu();
    ShowItem("Emping");
    Run("tap //BuyButton");
    EXPECT_EQ(TextOf(kDialog), "Not enough money!");
    EXPECT_EQ(TextOf("//DialogBox/Panel/Yes/Label"), "Get Bonus");
    Run("tap //DialogBox/Panel/Yes");
    EXPECT_TRUE(Shown("//BonusMenu/BonusPanel"));
    EXPECT_EQ(Run("state")["wallet"]["money"], 150);
    EXPECT_TRUE(Upgrades().empty());
}

TEST_F(ShopTest, MoneyEqualToTheBowlPriceIsNotEnoughEither) {
    PrepareSave(300);
    Boot();
    OpenMenu();
    EXPECT_EQ(TextOf("//UpgradeBowlSet/AddButton/Label"), "300 K");
    Run("tap //UpgradeBowlSet/AddButton");
    EXPECT_EQ(TextOf(kDialog), "Not enough money!") << "no question, so no Yes that would pay";
    Run("tap //DialogBox/Panel/No");
    EXPECT_EQ(Run("state")["wallet"]["money"], 300);
    EXPECT_TRUE(Upgrades().empty());
    // A refusal starts no wait, so the button stays live for another try.
    EXPECT_EQ(Run("get //UpgradeBowlSet/AddButton")["interactable"], true);
}

TEST_F(ShopTest, ASecondYesForABuyAlreadyRunningPaysNothingAndLeavesItsWait) {
    PrepareSave(1000);
    Boot();
    OpenMenu();
    ShowItem("Emping");
    BuyShown();
    // Half the wait goes by first, so a wait wrongly started anew would show as 120 seconds
    // instead of 60.
    Run("clock advance 1");
    Run("frames 1");
    Scheduler().PurchaseTopping(UpgradeMode::BUY);  // what the buy button does, behind the wait overlay
    Run("frames 1");
    // The question is still asked for a purchase that is already running; it is the Yes that does
    // nothing. Paying twice would leave 700 instead of 850.
    EXPECT_EQ(TextOf(kDialog), "Do you want to buy Melinjo Crackers?");
    Run("tap //DialogBox/Panel/Yes");
    EXPECT_EQ(Run("state")["wallet"]["money"], 850) << "the buy is paid once";
    ASSERT_TRUE(Upgrades().contains("Emping_buy"));
    EXPECT_NEAR(Upgrades()["Emping_buy"]["remaining"].get<double>(), 60, 0.5) << "its wait runs on";
}

TEST_F(ShopTest, GemsEqualToTheGemPriceFinishTheWaitAndEveryCapitalNBecomesThePrice) {
    PrepareSave(1000);
    Boot();
    OpenMenu();
    // The price takes the place of each capital N and not just the lone one: with a price of 1,
    // "Need it Now? N gems" reads "1eed it 1ow? 1 gems".
    SessionOf(game->world()).texts.Get()->tokenConfirmLang[kEnglish] = "Need it Now? N gems";
    // This entry is the gem price for finishing a purchase, 1 as the question below shows. Gems
    // differ from money here: an amount equal to the price is enough, and the wallet ends at 0.
    Store().token = Store().GetTopping("Emping")->InstantCost()[5];
    ShowItem("Emping");
    BuyShown();
    Run("tap //UpgradePanel/WaitPanel/InstantButton");
    EXPECT_EQ(TextOf(kDialog), "1eed it 1ow? 1 gems");
    Run("tap //DialogBox/Panel/Yes");
    EXPECT_EQ(Run("state")["wallet"]["token"], 0);
    EXPECT_TRUE(Store().GetTopping("Emping")->owned);
    EXPECT_EQ(Run("state")["wallet"]["money"], 850) << "the money paid stays paid";
}

// A question whose "Yes" finds the wallet too short: the not-enough dialog it opens stays on screen.
struct ShortWalletCase {
    // Also becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // Must leave its question open on screen. A plain function pointer, so the lambdas can't
    // capture anything.
    void (*ask)(testkit::GameDriver&);  // from Crackers' card
    const char* question;
    // Runs while the question is open, so the refusal can only come from a second look at the
    // wallet at Yes. Money is set to 30, just the price of the upgrade, which is too little.
    void (*emptyWallet)(ProgressManager&);
    const char* notEnough;
};

// GoogleTest finds this by its name and prints the case by it in messages, instead of dumping the
// struct's bytes.
void PrintTo(const ShortWalletCase& shortWallet, std::ostream* out) {
    *out << shortWallet.name;
}

class ShortWalletTest : public ShopTest, public ::testing::WithParamInterface<ShortWalletCase> {};

TEST_P(ShortWalletTest, YesShowsTheNotEnoughDialogWhoseGetBonusOpensTheBonusPanel) {
    const ShortWalletCase& shortWallet = GetParam();
    PrepareSave(1000);
    Boot();
    OpenMenu();
    ShowItem("Kerupuk");
    shortWallet.ask(*driver);
    ASSERT_EQ(TextOf(kDialog), shortWallet.question);
    shortWallet.emptyWallet(Store());
    // Taken after the wallet was emptied, so a difference later can only come from the Yes.
    const json wallet = Run("state")["wallet"];
    Run("tap //DialogBox/Panel/Yes");
    Run("frames 1");
    ASSERT_TRUE(OnScreen("DialogBox")) << "the answer closed the dialog it opened";
    EXPECT_EQ(TextOf(kDialog), shortWallet.notEnough);
    EXPECT_EQ(TextOf("//DialogBox/Panel/Yes/Label"), "Get Bonus");
    EXPECT_EQ(Run("state")["wallet"], wallet) << "nothing was paid";
    Run("tap //DialogBox/Panel/Yes");
    EXPECT_FALSE(OnScreen("DialogBox"));
    EXPECT_TRUE(Shown("//BonusMenu/BonusPanel"));
}

INSTANTIATE_TEST_SUITE_P(
    Shop, ShortWalletTest,
    ::testing::Values(ShortWalletCase{"FinishingWithGems",
                                      [](testkit::GameDriver& driver) {
                                          // The accelerate button exists only while a wait runs,
                                          // so the upgrade is bought with money first.
                                          driver.Run("tap //AmountUpgrade");
                                          driver.Run("tap //DialogBox/Panel/Yes");
                                          driver.Run("tap //AmountAccelerate");
                                      },
                                      "Finish it now for 1 gems?",
                                      [](ProgressManager& store) { store.token = 0; }, "Not enough gems!"},
                      // The money went on something else while the question was open.
                      ShortWalletCase{"UpgradingWithTheMoneySpent",
                                      [](testkit::GameDriver& driver) { driver.Run("tap //AmountUpgrade"); },
                                      "Do you want to upgrade Crackers?",
                                      [](ProgressManager& store) { store.money = 30; }, "Not enough money!"}),
    [](const ::testing::TestParamInfo<ShortWalletCase>& info) { return std::string(info.param.name); });

TEST_F(ShopTest, YesBuysWhatTheQuestionAskedAboutEvenAfterThePanelMovedOn) {
    PrepareSave(1000);
    Boot();
    OpenMenu();
    ShowItem("Kerupuk");
    EXPECT_EQ(TextOf("//AmountUpgrade/Label"), "30 K");
    EXPECT_EQ(TextOf("//AmountWait"), "🕒 1 min");
    Run("tap //AmountUpgrade");
    EXPECT_EQ(TextOf(kDialog), "Do you want to upgrade Crackers?");
    // The panel now shows another item while the question about Kerupuk is still open. The
    // purchase must keep to the item it asked about: 30 K are paid and only Kerupuk gets a wait.
    ShowItem("Cakwe");
    Run("tap //DialogBox/Panel/Yes");
    EXPECT_TRUE(Upgrades().contains("Kerupuk_amount"));
    EXPECT_FALSE(Upgrades().contains("Cakwe_amount"));
    EXPECT_EQ(Run("state")["wallet"]["money"], 970);
    EXPECT_TRUE(Shown(std::string(kRows) + "AmountUpgrade")) << "the item shown keeps its own button";

    ShowItem("Kerupuk");
    EXPECT_FALSE(Shown(std::string(kRows) + "AmountUpgrade"));
    EXPECT_TRUE(Shown(std::string(kRows) + "AmountAccelerate"));
    Run("clock advance 1");
    Run("frames 2");
    EXPECT_EQ(Store().GetTopping("Kerupuk")->amount, 8);
    EXPECT_EQ(TextOf(kNotice), "Crackers now has a bigger stock!");
    EXPECT_EQ(TextOf("//AmountText"), "Stock : 8");
    // The delivery refreshes the open panel, which now offers the next step: the price goes from
    // 30 K to 75 K.
    EXPECT_EQ(TextOf("//AmountUpgrade/Label"), "75 K");
}

TEST_F(ShopTest, AnItemAtTheTopOfItsLadderShowsMax) {
    PrepareSave(1000);
    Boot();
    OpenMenu();
    // Set in the live store without saving, and before ShowItem fills the card from it.
    Store().GetTopping("Cakwe")->amount = 16;
    Store().currentAmountLevel["Cakwe"] = 5;
    ShowItem("Cakwe");
    EXPECT_EQ(TextOf("//AmountUpgrade/Label"), "Max");
    EXPECT_EQ(Run("get //AmountUpgrade")["interactable"], false);
    // Amount and refill are separate ladders; the end of one leaves the other on sale.
    EXPECT_EQ(Run("get //RefillUpgrade")["interactable"], true);
    EXPECT_FALSE(Shown(std::string(kRows) + "AmountWait")) << "nothing more to wait for";
    EXPECT_TRUE(Shown(std::string(kRows) + "RefillWait"));

    // Called directly, since the panel has no live button for either: the scheduler itself has to
    // refuse.
    Scheduler().PurchaseTopping(UpgradeMode::AMOUNT);
    Scheduler().PurchaseTopping(UpgradeMode::BUY);
    Run("frames 1");
    EXPECT_FALSE(OnScreen("DialogBox")) << "neither the top of a ladder nor an owned item is for sale";
}

TEST_F(ShopTest, TheBowlSetSellsOneBowlAtATimeAndOffersTheNextOnceItArrives) {
    PrepareSave(1000);
    Boot();
    OpenMenu();
    EXPECT_EQ(TextOf("//UpgradeBowlSet/BowlInfo"), "Bowls on the counter: 1");
    EXPECT_EQ(TextOf("//UpgradeBowlSet/AddButton/Label"), "300 K");
    EXPECT_EQ(TextOf("//UpgradeBowlSet/Wait"), "🕒 5 min");
    Run("tap //UpgradeBowlSet/AddButton");
    EXPECT_EQ(TextOf(kDialog), "Do you want to buy an extra bowl?");
    Run("tap //DialogBox/Panel/Yes");
    EXPECT_EQ(Run("state")["wallet"]["money"], 700);
    EXPECT_EQ(Run("get //UpgradeBowlSet/AddButton")["interactable"], false)
        << "a second purchase would pay again";

    Run("tap //UpgradeBowlSet/WaitPanel/InstantButton");
    EXPECT_EQ(TextOf(kDialog), "Finish it now for 2 gems?");
    Run("tap //DialogBox/Panel/Yes");
    EXPECT_EQ(TextOf("//UpgradeBowlSet/BowlInfo"), "Bowls on the counter: 2");
    Run("frames 2");
    EXPECT_EQ(Run("state")["wallet"]["maxBowl"], 2);
    // PrepareSave leaves the gems alone, so the wallet began with 5, and finishing the bowl cost
    // 2.
    EXPECT_EQ(Run("state")["wallet"]["token"], 3);
    EXPECT_EQ(TextOf(kNotice), "A new bowl is ready on the counter!");
    EXPECT_EQ(TextOf("//UpgradeBowlSet/AddButton/Label"), "1500 K") << "the third bowl is on sale";
    EXPECT_EQ(Run("get //UpgradeBowlSet/AddButton")["interactable"], true);
}

TEST_F(ShopTest, APendingBowlAfterARestartCostsItsOwnGemPrice) {
    // The third bowl costs 1500 K, more than the 1000 the other tests start with.
    PrepareSave(2000);
    Store().maxBowl = 2;
    Store().SaveData();
    Boot();
    OpenMenu();
    BuyShown("//UpgradeBowlSet/AddButton");
    Store().SaveData();  // a bowl purchase itself does not save; the next save point does
    Run("quit");

    // The clock begins at ten again, so the wait is still running and can be finished with gems.
    Boot();
    OpenMenu();
    Run("tap //UpgradeBowlSet/WaitPanel/InstantButton");
    // The second bowl cost 2 gems to finish. The 5 shows that the price is worked out from the
    // bowls in the save, not taken from the first step.
    EXPECT_EQ(TextOf(kDialog), "Finish it now for 5 gems?");
}

TEST_F(ShopTest, TheBowlSetAtItsLimitIsMaxedOut) {
    PrepareSave(1000);
    // Four bowls are the whole set.
    Store().maxBowl = 4;
    Store().SaveData();
    Boot();
    OpenMenu();
    EXPECT_EQ(TextOf("//UpgradeBowlSet/Description"), "Bowl maxed out");
    EXPECT_EQ(TextOf("//UpgradeBowlSet/AddButton/Label"), "Max");
    EXPECT_EQ(Run("get //UpgradeBowlSet/AddButton")["interactable"], false);
}

TEST_F(ShopTest, ABowlArrivingWhenTheSetIsCompleteIsIgnoredAndLeavesNoWaitBehind) {
    PrepareSave(1000);
    Store().maxBowl = 4;
    // Bowl waits are kept under this key, with their start and end. They are written by hand
    // because a complete set sells nothing that could start one.
    Store().lastBuyTimer["Mangkok"] = game->clock().Now();
    Store().nextBuyTimer["Mangkok"] = game->clock().Now().AddMinutes(1);
    Store().SaveData();
    Boot();
    OpenMenu();
    EXPECT_TRUE(Shown("//UpgradeBowlSet/WaitPanel"));

    // About a minute was left after the restart, so two minutes pass the end.
    Run("clock advance 2");
    Run("frames 2");
    // The wait is cleared even though no bowl is given, so nothing stays pending and the count
    // remains 4.
    EXPECT_TRUE(Upgrades().empty());
    EXPECT_EQ(Run("state")["wallet"]["maxBowl"], 4);
    EXPECT_FALSE(Shown("//UpgradeBowlSet/WaitPanel")) << "no countdown past its end, no live finish button";
    EXPECT_FALSE(Shown("/Persistent/NoticeManager/Notice"));
    EXPECT_EQ(TextOf("//UpgradeBowlSet/AddButton/Label"), "Max");
}

}  // namespace
}  // namespace sarvoli
