/*
 * Plays the counter of a level in a headless world: bowls and drinks come from pools, toppings use
 * up stocks, an empty stock refills with time, and bowls are matched against orders and paid for.
 * Store values that shape the counter are set before Build; after it, a test presses buttons,
 * drags bowls or taps through the fixture's helpers and lets game time pass. Results are read from
 * the tap manager, the level states and the objects themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log_capture.h"
#include "game/level/coin_effect.h"
#include "game/level/tatakan_script.h"
#include "tests/game/counter_fixture.h"

namespace sarvoli::testkit {
namespace {

class CounterTest : public CounterFixture {
  protected:
    // Puts `count` Kerupuk on bowls one by one, each bowl taken off again so the counter never fills up.
    void UseKerupuk(int count) {
        // A new bowl is needed for each portion, because a bowl takes the same topping once. A
        // portion counts only while stock is left, since the button is locked at 0.
        for (int i = 0; i < count; ++i) {
            Press("BowlButton");
            PressItem("Kerupuk");
            tap().RemoveItem();
        }
    }
};

TEST_F(CounterTest, StocksStartFullAndShowOnTheOwnedItemsButtons) {
    Own({"Mirot", "Kerupuk", "Cakwe", "Cabe", "Tea"});
    // An amount unlike the others shows that the stock is read from the item's record when the
    // counter is built.
    store().GetTopping("Cabe")->amount = 9;
    Build();
    EXPECT_EQ(tap().Stock("Kerupuk"), 6);
    EXPECT_EQ(StockText("Kerupuk"), "6");
    EXPECT_EQ(StockText("Cabe"), "9");
    EXPECT_EQ(StockText("Tea"), "6");
    EXPECT_TRUE(world().Find("Button_Kerupuk")->ActiveSelf());
    EXPECT_EQ(world().Find("Button_Emping"), nullptr) << "an item the player does not own has no button";
    EXPECT_NE(world().Find("TeaDispenser"), nullptr);
    EXPECT_EQ(world().Find("Button_OrangeJuice"), nullptr);
    EXPECT_EQ(world().Find("OrangeJuiceDispenser"), nullptr);
    EXPECT_EQ(tap().maxMirot, 3);
}

TEST_F(CounterTest, TheTapThatEmptiesAStockLocksItsButtonWhileTheBarFillsThenTheStockIsFullAgain) {
    // 12.9 is cut to 12. Half the bar after 6 seconds fits that; with 12.9 it would stand at about
    // 0.465, outside the tolerance below.
    store().GetTopping("Kerupuk")->refillTime = 12.9f;  // whole seconds count
    Build();
    UseKerupuk(6);
    EXPECT_EQ(tap().Stock("Kerupuk"), 0);
    EXPECT_EQ(StockText("Kerupuk"), "0");
    EXPECT_FALSE(ButtonNamed("Button_Kerupuk").Interactable());

    // A fresh bowl is put out so that the locked button is the only thing that can refuse the
    // topping. It is removed again before the refill is timed.
    Press("BowlButton");
    PressItem("Kerupuk");  // locked: nothing happens
    EXPECT_FALSE(tap().mirotOnScene->Find("Kerupuk")->ActiveSelf());
    tap().RemoveItem();

    harness().Seconds(6);
    EXPECT_NEAR(RefillBar("Kerupuk").FillAmount(), 0.5f, 0.01f);
    // 11.9 of the 12 seconds have been waited for, so the stock must still be 0; there is no
    // gradual return of single portions. The last tenth brings all six back at once.
    harness().Seconds(5.9);
    EXPECT_EQ(tap().Stock("Kerupuk"), 0);
    harness().Seconds(0.1);
    EXPECT_EQ(tap().Stock("Kerupuk"), 6);
    EXPECT_EQ(StockText("Kerupuk"), "6");
    EXPECT_TRUE(ButtonNamed("Button_Kerupuk").Interactable());
    EXPECT_EQ(RefillBar("Kerupuk").FillAmount(), 0);
}

TEST_F(CounterTest, ARefillRestoresTheStockAsUpgradedMeanwhile) {
    Build();
    UseKerupuk(3);
    // The stock stands at 3 and the new amount does not top it up, so three more portions still
    // empty it and start the refill. The refill reads the amount when it ends and gives 8, not the
    // 6 the level began with.
    store().GetTopping("Kerupuk")->amount = 8;  // an upgrade finished while the level runs
    UseKerupuk(3);
    harness().Seconds(12);
    EXPECT_EQ(tap().Stock("Kerupuk"), 8);
}

TEST_F(CounterTest, RefillsOfDifferentItemsRunSideBySideEachWithItsOwnAmount) {
    store().GetTopping("Kerupuk")->refillTime = 12;
    store().GetTopping("Tea")->refillTime = 4;
    // With an amount of 1 a single pour empties the tea, and its refill must return 1 and not the
    // six of the other item.
    store().GetTopping("Tea")->amount = 1;
    Build();
    UseKerupuk(6);
    // With false the helper returns while the glass is still filling, so no filling time is lost
    // from the four seconds measured next.
    PourDrink(0, false);
    EXPECT_EQ(tap().Stock("Tea"), 0);
    harness().Seconds(4);
    EXPECT_EQ(tap().Stock("Tea"), 1);
    EXPECT_EQ(tap().Stock("Kerupuk"), 0);
    // 4 and 8 seconds make the 12 of the Kerupuk refill, which ran on while the tea's finished.
    harness().Seconds(8);
    EXPECT_EQ(tap().Stock("Kerupuk"), 6);
}

TEST_F(CounterTest, APauseHoldsTheRefill) {
    Build();
    UseKerupuk(6);
    harness().Seconds(3);
    states().PauseLevel();
    harness().Frames(1);  // the time scale follows the pause on the next frame
    const float fill = RefillBar("Kerupuk").FillAmount();
    // Far longer than the refill takes, so a refill that ignored the pause would be done by now.
    harness().Seconds(30);
    EXPECT_EQ(tap().Stock("Kerupuk"), 0);
    EXPECT_FLOAT_EQ(RefillBar("Kerupuk").FillAmount(), fill);
    // The same call also ends a pause. The 3 seconds before it and the 9.1 after it add up to just
    // over 12, so the paused half minute is not counted.
    states().PauseLevel();
    harness().Seconds(9.1);
    EXPECT_EQ(tap().Stock("Kerupuk"), 6);
}

TEST_F(CounterTest, AToppingGoesOnceOnABowlAndNeedsABowl) {
    store().debugMode = true;
    Build();
    engine::LogCapture log;
    PressItem("Ayam");
    EXPECT_EQ(tap().Stock("Ayam"), 6) << "no bowl yet";
    EXPECT_TRUE(log.Contains("Create Mirot First!"));

    // The helper puts one Ayam on the bowl, which takes the stock from 6 to 5. The press that
    // follows is refused: it costs no stock and leaves matchIndex at 1.
    engine::GameObject& bowl = NewBowl({"Ayam"});
    PressItem("Ayam");
    EXPECT_EQ(tap().Stock("Ayam"), 5);
    EXPECT_EQ(bowl.GetComponent<MirotScript>()->matchIndex, 1);
    EXPECT_TRUE(bowl.Find("Ayam")->ActiveSelf());
    EXPECT_TRUE(log.Contains("Topping already added!"));
}

TEST_F(CounterTest, BowlsFillTheSlotsInOrderUpToTheBowlCountAndTheNewestIsActive) {
    Build();
    std::vector<engine::GameObject*> bowls;
    for (int i = 0; i < 4; ++i) {
        Press("BowlButton");
        // mirotOnScene is the newest bowl. The fourth press makes none and leaves the pointer
        // alone, so the last two entries are the same bowl.
        bowls.push_back(tap().mirotOnScene);
    }
    // New bowls glide to their places; positions can be compared once the tween time has passed.
    harness().Seconds(tap().tweenSpeed);
    EXPECT_EQ(tap().currentMirot, 3) << "the fourth press finds the counter full";
    EXPECT_EQ(bowls[3], bowls[2]);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(tap().mirotList[static_cast<std::size_t>(slot)], bowls[static_cast<std::size_t>(slot)]);
        EXPECT_EQ(SlotOf(*bowls[static_cast<std::size_t>(slot)]), slot);
        ExpectAt(*bowls[static_cast<std::size_t>(slot)], Slot(slot));
    }
    // A topping goes to the newest bowl, here the one in the third slot, and not to its
    // neighbours.
    PressItem("Cabe");
    EXPECT_TRUE(bowls[2]->Find("Cabe")->ActiveSelf());
    EXPECT_FALSE(bowls[1]->Find("Cabe")->ActiveSelf());
}

TEST_F(CounterTest, OnlyTheStandsOfOwnedSlotsShow) {
    store().maxBowl = 2;
    Build();
    for (auto* stand : world().FindObjectsOfType<TatakanScript>()) {
        EXPECT_LE(stand->mirotNth, 2);
    }
    // The loop would also pass with no stand at all, so the number is checked too.
    EXPECT_EQ(world().FindObjectsOfType<TatakanScript>().size(), 2u);
}

TEST_F(CounterTest, PoolsAreMadeHiddenInTheLevelSceneAndABowlComesBackEmpty) {
    Build();
    // The pools have fixed sizes: ten bowls, five glasses of either drink and three coins. In
    // drinkPool index 0 is Tea and index 1 is OrangeJuice, the same numbers PourDrink takes.
    EXPECT_EQ(tap().mirotObj.size(), 10u);
    EXPECT_EQ(tap().drinkPool[0].size(), 5u);
    EXPECT_EQ(tap().drinkPool[1].size(), 5u);
    EXPECT_EQ(tap().coinTerbangPool.size(), 3u);
    for (auto* pooled : tap().mirotObj) {
        EXPECT_FALSE(pooled->ActiveSelf());
        EXPECT_EQ(pooled->scene(), tap().gameObject().scene());
    }
    EXPECT_TRUE(tap().drinkPool[0].front()->CompareTag("Tea"));
    EXPECT_TRUE(tap().drinkPool[1].front()->CompareTag("OrangeJuice"));

    // A used bowl goes back to the pool and is handed out again. Its toppings must be hidden and
    // its matchIndex back at 0, or the next order would be compared with leftovers.
    engine::GameObject& first = NewBowl({"Kerupuk", "Cabe"});
    tap().RemoveItem();
    EXPECT_FALSE(first.ActiveSelf());
    engine::GameObject& again = NewBowl();
    EXPECT_EQ(&again, &first) << "the first free bowl of the pool";
    EXPECT_FALSE(again.Find("Kerupuk")->ActiveSelf());
    EXPECT_EQ(again.GetComponent<MirotScript>()->matchIndex, 0);
}

// The matching rule is a table of its own (level_rules_test); here the counter hands it a real bowl's
// items (not its shadow or arrow) and what a customer's order balloon shows (its tick matches nothing).
TEST_F(CounterTest, TheCounterMatchesARealBowlAgainstARealOrder) {
    Build();
    engine::GameObject& bowl = NewBowl({"Ayam", "Cabe"});
    CustomerScript& customer = Customer(-2.6f, {});
    engine::GameObject& order = *customer.gameObject().Find(CustomerScript::kMirotSetPath);
    // Sets the balloon up by hand: it shows the Mirot child and the wanted toppings, hides the
    // rest, the tick included, and stores how many are shown. Ayam and Cabe with the Mirot give 3,
    // so the base counts as an item of the order.
    const auto ask = [&order](std::vector<std::string_view> toppings) {
        int shown = 0;
        for (const auto& child : order.Children()) {
            const bool wanted = child->Name() == "Mirot" ||
                                std::find(toppings.begin(), toppings.end(), child->Name()) != toppings.end();
            child->SetActive(wanted);
            shown += wanted ? 1 : 0;
        }
        order.GetComponent<MirotScript>()->matchIndex = shown;
    };
    ask({"Ayam", "Cabe"});
    EXPECT_TRUE(tap().CheckOrder(bowl, order));
    // The tick becomes an active child without being counted in matchIndex, and the match must
    // still hold.
    order.Find("CheckList")->SetActive(true);
    EXPECT_TRUE(tap().CheckOrder(bowl, order)) << "the tick of a delivered drink";
    // The bowl now has a Cabe too many; an order contained in the bowl is not enough.
    ask({"Ayam"});
    EXPECT_FALSE(tap().CheckOrder(bowl, order));
}

TEST_F(CounterTest, ADrinkStandsAtItsDispenserUntilItLeavesAndFillsMeanwhile) {
    Build();
    // Taken while it is still being filled, so the liquid can be followed from a height of 0.
    engine::GameObject& tea = PourDrink(0, false);
    ExpectAt(tea, tap().teaPos);
    auto& drag = *tea.GetComponent<DrinkDrag>();
    EXPECT_TRUE(drag.empty);
    EXPECT_EQ(drag.liquid->LocalScale().y, 0);
    // The dispenser is occupied, so the press pours nothing and the stock stays at 5, one below
    // the initial 6.
    Press("Button_Tea");
    EXPECT_EQ(tap().Stock("Tea"), 5) << "a second Tea waits for the first to leave";
    // The liquid grows evenly, to half its height in half the time; the tolerance leaves room for
    // the length of a frame.
    harness().Seconds(drag.fillDuration / 2);
    EXPECT_NEAR(drag.liquid->LocalScale().y, 0.5f, 0.04f);
    harness().Seconds(drag.fillDuration / 2);
    EXPECT_FALSE(drag.empty);
    EXPECT_FLOAT_EQ(drag.liquid->LocalScale().y, 1);

    engine::GameObject& juice = PourDrink(1);
    ExpectAt(juice, tap().orangePos);
    // With the tea cleared its dispenser is free again, so the next pour works, uses another glass
    // of the pool and takes the stock to 4.
    tap().ClearDrinks("Tea");
    engine::GameObject& second = PourDrink(0);
    EXPECT_NE(&second, &tea);
    EXPECT_EQ(tap().Stock("Tea"), 4);
}

// Money lies in front of a customer who has eaten; a tap on it pays the order and sends a coin.
TEST_F(CounterTest, TappingTheMoneySendsACoinAndPaysTheOrder) {
    Build();
    CustomerScript& customer = Customer(-2.6f, {});
    // The customer was made with no toppings in the order, so a plain bowl satisfies it.
    engine::GameObject& bowl = NewBowl();
    DragOnto(bowl, customer);
    // Money appears some time after the bowl is handed over. The test stops here if it does not,
    // as a tap on hidden money would prove nothing.
    ASSERT_TRUE(harness().RunUntil([&] { return customer.moneyPrefabs->ActiveSelf(); }, 5));
    const engine::Vec2 money = customer.moneyPrefabs->transform().Position();

    harness().Tap(ScreenOf(money));
    EXPECT_EQ(states().customerServed, 1);
    EXPECT_EQ(states().money, 5);
    EXPECT_FALSE(customer.moneyPrefabs->ActiveSelf());
    engine::GameObject* coin = tap().coinTerbangPool.back();
    EXPECT_TRUE(coin->ActiveSelf()) << "the pool is searched from its last coin";
    EXPECT_NE(coin->GetComponent<CoinEffect>(), nullptr);
}

TEST_F(CounterTest, WithoutAFreeCoinTheMoneyIsStillCollected) {
    Build();
    // An active coin counts as in use, so this leaves the pool without a free one. The missing
    // effect must not block the payment.
    for (auto* coin : tap().coinTerbangPool) {
        coin->SetActive(true);
    }
    CustomerScript& customer = Customer(2.6f, {});
    DragOnto(NewBowl(), customer);
    ASSERT_TRUE(harness().RunUntil([&] { return customer.moneyPrefabs->ActiveSelf(); }, 5));
    harness().Tap(ScreenOf(*customer.moneyPrefabs));
    EXPECT_EQ(states().customerServed, 1);
}

TEST_F(CounterTest, WhilePausedTheMoneyStaysWhereItLies) {
    Build();
    CustomerScript& customer = Customer(-2.6f, {});
    DragOnto(NewBowl(), customer);
    ASSERT_TRUE(harness().RunUntil([&] { return customer.moneyPrefabs->ActiveSelf(); }, 5));
    states().PauseLevel();
    // The pause needs a frame to take hold before the tap is tried.
    harness().Frames(1);
    harness().Tap(ScreenOf(*customer.moneyPrefabs));
    EXPECT_EQ(states().customerServed, 0);
    EXPECT_TRUE(customer.moneyPrefabs->ActiveSelf());
}

}  // namespace
}  // namespace sarvoli::testkit
