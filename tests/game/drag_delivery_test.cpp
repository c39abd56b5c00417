/*
 * Moves bowls and drinks over the counter with simulated fingers and checks where they end up:
 * with a customer, in the trash or back in their place. Each test builds the counter, makes its
 * items and customers, and lets go of an item somewhere; a second of waiting then gives a refused
 * item time to glide home before its position is compared. Deliveries show in the customer's
 * orderDone and tick marks, throwing away in the level's money and combo count. tap() holds the
 * shared list of bowls, the active bowl and the current drinks, which must stay in step with what
 * lies on the counter.
 */
#include <gtest/gtest.h>

#include "tests/game/counter_fixture.h"

namespace sarvoli::testkit {
namespace {

using DragTest = CounterFixture;

// The result of Find is used without a null check, so the part must exist and have a CheckList
// child.
bool Ticked(const CustomerScript& customer, std::string_view part) {
    return customer.gameObject().Find(std::string(part) + "/CheckList")->ActiveSelf();
}

TEST_F(DragTest, TouchingABowlMakesItActiveAndPutsItsToppingsBack) {
    Build();
    engine::GameObject& first = NewBowl({"Ayam"});
    engine::GameObject& second = NewBowl();
    harness().Frames(1);
    // The newest bowl is the active one until another is touched.
    EXPECT_FALSE(first.Find("ActiveArrow")->ActiveSelf());
    EXPECT_TRUE(second.Find("ActiveArrow")->ActiveSelf());
    first.Find("Ayam")->transform().SetLocalPosition({0.3f, 0.2f});  // knocked aside

    Touch(first);
    EXPECT_EQ(tap().mirotOnScene, &first);
    EXPECT_TRUE(first.Find("ActiveArrow")->ActiveSelf());
    EXPECT_FALSE(second.Find("ActiveArrow")->ActiveSelf());
    EXPECT_EQ(first.Find("Ayam")->transform().LocalPosition().x, 0);
    EXPECT_EQ(first.Find("Ayam")->transform().LocalPosition().y, 0);
    harness().Seconds(1);
    ExpectAt(first, Slot(0));
    // A topping goes to the active bowl, so its landing in the first bowl shows that the touch
    // changed more than the arrow.
    PressItem("Cabe");
    EXPECT_TRUE(first.Find("Cabe")->ActiveSelf());
}

TEST_F(DragTest, AHeldBowlKeepsTheTouchedPointUnderTheFinger) {
    Build();
    engine::GameObject& bowl = NewBowl();
    // The grip lies off the bowl's centre. Moving the finger by (1, 1.5) must move the bowl by
    // exactly that; a bowl that jumped to the finger would be out by a further (0.2, 0.1).
    const engine::Vec2 grip = Slot(0) + engine::Vec2{0.2f, 0.1f};
    harness().FingerDown(3, ScreenOf(grip));
    harness().Frames(1);
    harness().FingerMove(3, ScreenOf(grip + engine::Vec2{1, 1.5f}));
    harness().Frames(1);
    ExpectAt(bowl, Slot(0) + engine::Vec2{1, 1.5f});
    harness().FingerUp(3);
    harness().Seconds(1);
    ExpectAt(bowl, Slot(0));
}

TEST_F(DragTest, AMatchingBowlIsDeliveredAndAnotherGlidesBack) {
    Build();
    CustomerScript& customer = Customer(-2.6f, {"Ayam", "Cabe"}, "Tea");
    // Lacks the Cabe, so it does not match the order.
    engine::GameObject& wrong = NewBowl({"Ayam"});
    DragOnto(wrong, customer);
    EXPECT_TRUE(wrong.ActiveSelf());
    EXPECT_EQ(customer.orderDone, 0);
    harness().Seconds(1);
    ExpectAt(wrong, Slot(0));

    // Lowered so that the return to the full waitTime after the delivery can be seen.
    customer.timer = 3;
    engine::GameObject& right = NewBowl({"Ayam", "Cabe"});
    DragOnto(right, customer);
    EXPECT_FALSE(right.ActiveSelf());
    EXPECT_EQ(customer.orderDone, 1);
    EXPECT_FALSE(customer.delivered) << "the drink is still to come";
    EXPECT_EQ(customer.mirotPrice, 7);
    EXPECT_NEAR(customer.timer, customer.waitTime, 0.1f);
    EXPECT_TRUE(Ticked(customer, CustomerScript::kMirotSetPath));
    EXPECT_EQ(tap().currentMirot, 1);
    // The refused bowl is the one left on the counter, so it becomes the active bowl again.
    EXPECT_EQ(tap().mirotOnScene, &wrong);
}

TEST_F(DragTest, ATickedBowlPartTakesNoSecondBowl) {
    Build();
    // The drink keeps the order open after the first bowl; without it the customer would already
    // be served and the second bowl would be refused for that reason.
    CustomerScript& customer = Customer(2.6f, {}, "OrangeJuice");
    DragOnto(NewBowl(), customer);
    engine::GameObject& again = NewBowl();
    DragOnto(again, customer);
    EXPECT_TRUE(again.ActiveSelf());
    EXPECT_EQ(customer.orderDone, 1);
}

TEST_F(DragTest, TheLastFullOrderPartMakesTheCustomerHappy) {
    Build();
    CustomerScript& customer = Customer(2.6f, {"Kecap"}, "OrangeJuice");
    // Index 1 pours orange juice and index 0 pours tea.
    engine::GameObject& juice = PourDrink(1);
    DragOnto(juice, customer);
    EXPECT_FALSE(juice.ActiveSelf());
    EXPECT_EQ(tap().orangeOnScene, nullptr);
    EXPECT_TRUE(Ticked(customer, CustomerScript::kDrinkGroupPath));
    DragOnto(NewBowl({"Kecap"}), customer);
    EXPECT_EQ(customer.orderDone, 2);
    EXPECT_TRUE(customer.delivered);
}

// For {3, 0, {1, 0}} the bowl in slot 0 leaves, the bowl from slot 2 moves into the gap and the
// one in slot 1 stays. Listed in order of arrival, the remaining bowls are then in slots 1 and 0.
struct ShiftCase {
    int bowls;
    int delivered;           // slot of the bowl that leaves
    std::vector<int> after;  // slots of the staying bowls, in the order they came
};

TEST_F(DragTest, TheBowlInTheLastSlotMovesIntoTheGapAndTheNextBowlTakesTheFreedSlot) {
    const std::vector<ShiftCase> cases = {
        {2, 0, {0}},
        {3, 1, {0, 1}},
        {3, 0, {1, 0}},
        {3, 2, {0, 1}},
    };
    Build();
    for (const ShiftCase& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.bowls << " bowls, slot " << test.delivered << " leaves");
        std::vector<engine::GameObject*> bowls;
        for (int i = 0; i < test.bowls; ++i) {
            bowls.push_back(&NewBowl());
        }
        CustomerScript& customer = Customer(-2.6f, {});
        DragOnto(*bowls[static_cast<std::size_t>(test.delivered)], customer);
        harness().Seconds(1);
        std::vector<int> slots;
        for (engine::GameObject* bowl : tap().mirotList) {
            slots.push_back(SlotOf(*bowl));
            ExpectAt(*bowl, Slot(SlotOf(*bowl)));
        }
        EXPECT_EQ(slots, test.after);
        // The active bowl is the last in the list, whichever slot it has moved to.
        EXPECT_EQ(tap().mirotOnScene, tap().mirotList.back());
        engine::GameObject& next = NewBowl();
        // One bowl left, so the last slot in use before is free: with three bowls that is slot 2,
        // whichever of them was delivered.
        EXPECT_EQ(SlotOf(next), test.bowls - 1);
        ExpectAt(next, Slot(test.bowls - 1));
        // Empties the counter, one active bowl at a time, so that the next case starts at slot 0.
        while (tap().mirotOnScene) {
            tap().RemoveItem();
        }
        // The next case puts its customer in the same place, so this one must be out of the way of
        // the drop.
        customer.gameObject().SetActive(false);
    }
}

TEST_F(DragTest, ThrowingAwayABowlCostsItsPriceAndStartsTheComboCountAgain) {
    Build();
    states().comboCount = 3;
    engine::GameObject& bowl = NewBowl({"Kerupuk", "Cakwe"});
    engine::GameObject& other = NewBowl();
    Drag(bowl, ShippedAssets().counter.trashPos);
    EXPECT_FALSE(bowl.ActiveSelf());
    // Nothing has been earned yet, so the price of the bowl takes the total below zero.
    EXPECT_EQ(states().money, -7);
    EXPECT_EQ(states().comboCount, 0);
    EXPECT_EQ(tap().currentMirot, 1);
    EXPECT_EQ(tap().mirotOnScene, &other);
    harness().Seconds(1);
    ExpectAt(other, Slot(0));
}

TEST_F(DragTest, ABowlLetGoOverACustomerIsNeverThrownAway) {
    Build();
    CustomerScript& customer = Customer(-2.6f, {"Ayam"});
    engine::GameObject& bowl = NewBowl();
    // Makes the trash reach over the whole counter, so being above a customer is all that keeps
    // the bowl. It lacks the Ayam and is not delivered either.
    bowl.GetComponent<MirotDrag>()->trashMinDistance = 100;
    DragOnto(bowl, customer);
    EXPECT_TRUE(bowl.ActiveSelf());
    EXPECT_EQ(states().money, 0);
}

TEST_F(DragTest, ADrinkCanBeThrownAwayWhileItFillsForThree) {
    Build();
    // The false leaves the drink still filling when it is returned.
    engine::GameObject& tea = PourDrink(0, false);
    Drag(tea, ShippedAssets().counter.trashPos);
    EXPECT_FALSE(tea.ActiveSelf());
    EXPECT_EQ(states().money, -3);
    EXPECT_EQ(tap().teaOnScene, nullptr);
    // A new tea can be poured, so throwing the first away has freed its place.
    PourDrink(0, false);
    EXPECT_NE(tap().teaOnScene, nullptr);
}

TEST_F(DragTest, ADrinkGlidesBackUnlessItIsFullAndWanted) {
    Build();
    // This order is a plain bowl and a tea; the other customer below wants just the bowl. Together
    // they separate a drink that is not ready from one that is not wanted.
    CustomerScript& wantsTea = Customer(-2.6f, {}, "Tea");
    CustomerScript& noDrink = Customer(2.6f, {});
    engine::GameObject& tea = PourDrink(0, false);
    DragOnto(tea, wantsTea);  // still filling
    EXPECT_TRUE(tea.ActiveSelf());
    harness().Seconds(1);
    ExpectAt(tea, tap().teaPos);
    DragOnto(tea, noDrink);  // full now, but this order wants none
    EXPECT_TRUE(tea.ActiveSelf());
    EXPECT_EQ(noDrink.orderDone, 0);
    harness().Seconds(1);
    ExpectAt(tea, tap().teaPos);

    engine::GameObject& juice = PourDrink(1);
    DragOnto(juice, wantsTea);  // the wrong drink
    EXPECT_TRUE(juice.ActiveSelf());
    harness().Seconds(1);
    ExpectAt(juice, tap().orangePos);

    // The same tea has been refused twice by now and can still be delivered once it is full and
    // wanted.
    DragOnto(tea, wantsTea);
    EXPECT_FALSE(tea.ActiveSelf());
    EXPECT_EQ(wantsTea.orderDone, 1);
    EXPECT_EQ(tap().teaOnScene, nullptr);
}

TEST_F(DragTest, TwoFingersCarryTwoThingsAtOnce) {
    Build();
    engine::GameObject& bowl = NewBowl();
    engine::GameObject& tea = PourDrink(0);
    harness().FingerDown(0, ScreenOf(bowl));
    harness().FingerDown(1, ScreenOf(tea));
    // Both fingers are down before the frame runs, so two drags begin together and each has to
    // follow its own finger.
    harness().Frames(1);
    harness().FingerMove(0, ScreenOf(engine::Vec2{-1, 0}));
    harness().FingerMove(1, ScreenOf(engine::Vec2{1, 0}));
    harness().Frames(1);
    ExpectAt(bowl, {-1, 0});
    ExpectAt(tea, {1, 0});
    harness().FingerUp(0);
    harness().FingerUp(1);
    harness().Seconds(1);
    ExpectAt(bowl, Slot(0));
    ExpectAt(tea, tap().teaPos);
}

TEST_F(DragTest, NothingIsTakenWhilePaused) {
    Build();
    engine::GameObject& bowl = NewBowl();
    states().PauseLevel();
    // Lets the pause take hold before the finger comes down.
    harness().Frames(1);
    harness().FingerDown(0, ScreenOf(bowl));
    harness().Frames(1);
    harness().FingerMove(0, ScreenOf(engine::Vec2{0, 0}));
    harness().Frames(1);
    ExpectAt(bowl, Slot(0));
    EXPECT_FALSE(bowl.GetComponent<MirotDrag>()->Dragging());
}

}  // namespace
}  // namespace sarvoli::testkit
