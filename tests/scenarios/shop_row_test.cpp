#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/accessibility.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"
#include "tests/scenarios/game_driver.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli {
namespace {

using nlohmann::json;

constexpr std::string_view kDialogYes = "//DialogBox/Panel/Yes";
constexpr std::string_view kNotice = "//Notice/Panel/NoticeText";
constexpr std::string_view kLevel01 = "/MenuScreen/Canvas/LevelPanel/LevelScroll/LevelGrid/Level01";

// The shop row on the menu, played through the automation driver: its buttons open the panels and buy,
// and what was bought arrives in the next level.
class ShopRowScenarioTest : public testkit::GameFixture {
  protected:
    // Keeps dataFolder, so a later call restarts the game on what the earlier one saved.
    void Boot() {
        game.reset();
        engine::HarnessConfig config;
        config.buildList = MakeGameBuildList(testkit::ShippedGameAssets());
        config.dataFolder = dataFolder;
        game = std::make_unique<engine::Harness>(std::move(config));
        driver = std::make_unique<testkit::GameDriver>(*game);
        Run("seconds 6");
        Run("wait //StartButton");
    }

    // A player who has played a while: `money` thousands, the tutorials seen; then the menu. Its ad wait
    // runs on, so the menu's bonus-stage offer never stands in front of the shop row.
    void MenuWithMoney(int money) {
        Boot();
        ProgressManager& store = *SessionOf(game->world()).ChangeProgress();
        store.money = money;
        store.menuTutsDone = true;
        store.nextAdTime = engine::DateTime::MaxValue();
        store.gameTutsDone = true;
        store.comboExplain = true;
        store.SaveData();
        Boot();
        Run("tap //StartButton");
        Run("wait //UpgradeBowlSet");
        Run("frames 2");
    }

    // Lets the delivery's wait run out on the clock and reads its notice away.
    std::string Deliver(int minutes) {
        // Moves the game's clock instead of playing the minutes frame by frame; the frames after
        // it let the game notice and put up the notice.
        Run("clock advance " + std::to_string(minutes));
        Run("frames 2");
        const std::string notice = TextOf(kNotice);
        // The notice is closed so that it does not stand in front of the next tap.
        Run("tap //Notice/Panel/MsgBox");
        return notice;
    }

    // Opens level 1 and waits for its counter to take orders.
    void PlayLevel1() {
        Run("tap " + std::string(kLevel01));
        Run("wait //BowlButton");
        Run("seconds 4");
    }

    json Run(std::string_view command) { return driver->Run(command); }
    std::string TextOf(std::string_view path) { return Run("get " + std::string(path)).value("text", ""); }
    // Uses Ask and falls back to false, so a reply without an active member counts as not shown.
    bool Shown(std::string_view path) {
        return driver->Ask("get " + std::string(path)).value("active", false);
    }
    bool Interactable(std::string_view path) {
        return Run("get " + std::string(path)).value("interactable", false);
    }
    json State() { return Run("state"); }

    std::unique_ptr<testkit::GameDriver> driver;
};

TEST_F(ShopRowScenarioTest, EmpingBoughtFromTheRowArrivesAndJoinsTheNextLevel) {
    MenuWithMoney(1000);
    EXPECT_FALSE(Interactable("//ShopButton_Emping")) << "locked until bought";
    EXPECT_EQ(TextOf("//BuyButton_Emping/Label"), "150 K");
    EXPECT_FALSE(Shown("//BuyButton_Tongcai")) << "Tongcai waits for Emping";

    Run("tap //BuyButton_Emping");
    EXPECT_EQ(TextOf("//DialogBox/Panel/DialogText"), "Do you want to buy Melinjo Crackers?");
    Run(std::string("tap ") + std::string(kDialogYes));
    EXPECT_EQ(State()["wallet"]["money"], 850);
    ASSERT_TRUE(State()["upgrades"].contains("Emping_buy"));
    Run("seconds 1");
    EXPECT_TRUE(Interactable("//ShopButton_Emping")) << "paid for: the panel is reachable";
    EXPECT_FALSE(Shown("//BuyButton_Emping"));
    EXPECT_TRUE(Shown("//UpgradeIcon_Emping"));
    EXPECT_EQ(TextOf("//UpgradePanel/WaitPanel/Countdown"), "In progress\n01m : 59s");

    EXPECT_EQ(Deliver(2), "Melinjo Crackers is ready to sell!");
    EXPECT_TRUE(Shown("//ShopButton_Emping/Sparkle0")) << "the bought item's tile pops";
    EXPECT_TRUE(State()["upgrades"].empty());
    EXPECT_FALSE(Shown("//UpgradeIcon_Emping"));
    EXPECT_TRUE(Shown("//BuyButton_Tongcai")) << "owning Emping puts Tongcai on sale";

    PlayLevel1();
    EXPECT_TRUE(State()["level"]["stocks"].contains("Emping"));
    EXPECT_TRUE(Shown("//Button_Emping")) << "the counter sells it, so orders may ask for it";
}

TEST_F(ShopRowScenarioTest, KerupuksAmountUpgradeFromTheRowGivesEightPortions) {
    MenuWithMoney(1000);
    Run("tap //ShopButton_Kerupuk");
    EXPECT_EQ(TextOf("//AmountUpgrade/Label"), "30 K");
    Run("tap //AmountUpgrade");
    Run(std::string("tap ") + std::string(kDialogYes));
    // 1000 less the 30 on the label.
    EXPECT_EQ(State()["wallet"]["money"], 970);
    Run("frames 1");
    EXPECT_TRUE(Shown("//UpgradeIcon_Kerupuk"));

    EXPECT_EQ(Deliver(1), "Crackers now has a bigger stock!");
    PlayLevel1();
    EXPECT_EQ(State()["level"]["stocks"]["Kerupuk"], 8);
}

// The width the automation reads for an element, which follows its scale.
double WidthOf(const json& object) {
    return object["rect"][2].get<double>();
}

// A delivery while the panel is open springs the upgrade's button and sparkles around it, then settles at
// its size; with reduced motion the button keeps its size and the sparkles only fade.
// How the upgrade's wait ends, and whether the player asked for reduced motion.
struct DeliveryCase {
    const char* name;
    bool reducedMotion;
    std::vector<std::string> deliver;  // driver commands
};

class PurchasePopScenarioTest : public ShopRowScenarioTest,
                                public testing::WithParamInterface<DeliveryCase> {};

TEST_P(PurchasePopScenarioTest, AnUpgradeDeliveredWhileItsPanelIsOpenPopsItsButton) {
    const DeliveryCase& delivery = GetParam();
    MenuWithMoney(1000);
    Accessibility{.reducedMotion = delivery.reducedMotion}.Write(game->world().application().Settings());
    Run("tap //ShopButton_Kerupuk");
    const double restWidth = WidthOf(Run("get //AmountUpgrade"));
    Run("tap //AmountUpgrade");
    Run(std::string("tap ") + std::string(kDialogYes));
    Run("seconds 1");

    for (const std::string& command : delivery.deliver) {
        Run(command);
    }
    Run("frames 2");
    const json popping = Run("get //AmountUpgrade");
    EXPECT_EQ(WidthOf(popping) < restWidth - 1, !delivery.reducedMotion) << popping.dump();
    EXPECT_TRUE(Shown("//AmountUpgrade/Sparkle0")) << "sparkles around the delivered upgrade";
    EXPECT_FALSE(Shown("//RefillUpgrade/Sparkle0")) << "only the delivered upgrade pops";

    Run("seconds 1");
    EXPECT_NEAR(WidthOf(Run("get //AmountUpgrade")), restWidth, 0.5) << "settled at its size";
}

INSTANTIATE_TEST_SUITE_P(
    Motion, PurchasePopScenarioTest,
    testing::Values(DeliveryCase{"WaitRanOut", false, {"clock advance 1"}},
                    DeliveryCase{
                        "FinishedWithGems", false, {"tap //AmountAccelerate", "tap //DialogBox/Panel/Yes"}},
                    DeliveryCase{"WaitRanOutWithReducedMotion", true, {"clock advance 1"}}),
    [](const testing::TestParamInfo<DeliveryCase>& info) { return std::string(info.param.name); });

TEST_F(ShopRowScenarioTest, ASecondBowlFromTheRowPutsTwoBowlsOnTheNextCounter) {
    MenuWithMoney(1000);
    Run("tap //ShopButton_Kerupuk");
    Run("tap //BowlSetButton");
    EXPECT_TRUE(Shown("//UpgradeBowlSet"));
    EXPECT_FALSE(Shown("//UpgradePanel"));
    Run("tap //UpgradeBowlSet/AddButton");
    Run(std::string("tap ") + std::string(kDialogYes));
    EXPECT_EQ(State()["wallet"]["money"], 700);

    EXPECT_EQ(Deliver(5), "A new bowl is ready on the counter!");
    EXPECT_EQ(State()["wallet"]["maxBowl"], 2);
    PlayLevel1();
    Run("tap //BowlButton");
    Run("frames 20");
    Run("tap //BowlButton");
    Run("frames 20");
    EXPECT_EQ(State()["level"]["currentMirot"], 2) << State().dump();
}

}  // namespace
}  // namespace sarvoli
