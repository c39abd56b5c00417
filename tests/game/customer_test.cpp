/*
 * Plays whole customer visits in simulated time: the order appears, patience runs down, parts are
 * delivered, the meal is eaten and the money is collected, stolen or never earned. Each test takes
 * a customer from ShowCustomer, then drives it by writing its fields and calling its methods
 * directly, so no finger input is involved. The harness advances the clock between these steps,
 * and the waits are chosen to fall just before and just after a limit. Level totals are read from
 * states() and the lifetime count from store(), while the customer's child objects show what the
 * player would see.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/level/customer_script.h"
#include "game/level/drink_script.h"
#include "game/level/mirot_script.h"
#include "tests/game/level_people_fixture.h"

namespace sarvoli {
namespace {

using engine::GameObject;

// One frame at 30 frames per second, in seconds. Timer checks allow two of these, because a timer
// moves in whole frames and has already started when it is read.
constexpr double kFrame = 1.0 / 30;

class CustomerTest : public testkit::LevelPeopleFixture {
  protected:
    CustomerTest() { StartLevel(); }

    // A path that finds no object counts as not shown, the same as an inactive one. ActiveSelf
    // reads the object's own flag, so a hidden parent is not noticed here.
    static bool Shown(const CustomerScript& customer, std::string_view path) {
        const GameObject* object = customer.gameObject().Find(path);
        return object && object->ActiveSelf();
    }

    // A complete order: the bowl (and the drink when `withDrink`), delivered as the drag code does.
    static void Deliver(CustomerScript& customer, int bowlPrice, bool withDrink) {
        // The total has to be set before the first part is counted, since the comparison in the
        // loop decides on it when the order is complete.
        customer.totalOrder = withDrink ? 2 : 1;
        for (int item = 0; item < customer.totalOrder; ++item) {
            // Counting from 0 with a drink, the first pass gives 1 of 2 and just renews the
            // patience; the second gives 2 of 2 and calls Happy. The bowl price is stored in the
            // first pass, so it is known by then in both cases.
            customer.orderDone += 1;
            if (item == 0) {
                customer.mirotPrice = bowlPrice;
            }
            customer.ResetTimer();
            if (customer.orderDone == customer.totalOrder) {
                customer.Happy();
            }
        }
    }

    // Eating is over and the money lies on the counter.
    void EatUp() { harness().Seconds(CustomerScript::kEatSeconds + 2 * kFrame); }
};

TEST_F(CustomerTest, ArrivingShowsTheOrderAndAFullGreenPatienceBar) {
    CustomerScript& customer = ShowCustomer(testkit::OneKind(10));
    EXPECT_TRUE(customer.gameObject().CompareTag("Customer"));
    EXPECT_EQ(customer.gameObject().Layer(), CustomerScript::kLayer);
    EXPECT_TRUE(Shown(customer, "BalloonOrder"));
    EXPECT_TRUE(Shown(customer, "Canvas"));
    EXPECT_FALSE(Shown(customer, "Money"));
    EXPECT_FALSE(customer.maling->ActiveSelf());
    EXPECT_NE(customer.gameObject().Find("BalloonOrder/MirotSetParent/MirotSet")->GetComponent<MirotScript>(),
              nullptr);
    EXPECT_NE(customer.gameObject().Find("BalloonOrder/DrinkGroup")->GetComponent<DrinkScript>(), nullptr);
    EXPECT_EQ(customer.patientBar->color, engine::Color::Green);
    // Patience starts at the 10 seconds given to OneKind and is already running, hence the
    // tolerance.
    EXPECT_NEAR(customer.timer, 10, 2 * kFrame);
    EXPECT_TRUE(customer.animator->IsInState("Idle"));
    EXPECT_TRUE(customer.audioSource->IsPlaying()) << "the customer says its order";
}

TEST_F(CustomerTest, ThePatienceBarTurnsRedInTheLastFourSecondsAndStaysRedAfterADelivery) {
    CustomerScript& customer = ShowCustomer(testkit::OneKind(10));
    // 5.9 of 10 seconds leave about 4.1, just above the red limit of 4; the further 0.2 below
    // leaves about 3.9.
    harness().Seconds(5.9);
    EXPECT_EQ(customer.patientBar->color, engine::Color::Green);
    EXPECT_NEAR(customer.patientBar->FillAmount(), customer.timer / 10, 1e-6);
    EXPECT_FALSE(customer.Impatient());
    EXPECT_FALSE(Shown(customer, "Canvas/Clock"));
    harness().Seconds(0.2);
    EXPECT_EQ(customer.patientBar->color, engine::Color::Red);
    EXPECT_TRUE(customer.Impatient());
    // The clock sign and the Angry state are looked at one frame after the colour has changed.
    harness().Frames(1);
    EXPECT_TRUE(Shown(customer, "Canvas/Clock")) << "the last seconds do not rely on colour alone";
    EXPECT_TRUE(customer.animator->IsInState("Angry"));

    customer.ResetTimer();  // a delivery in the last seconds
    harness().Seconds(1);
    // The timer is back near 10 and a second later still above 8, far over the limit of 4, so the
    // red bar and the clock are kept from before and not worked out again from the time left.
    EXPECT_GT(customer.timer, 8);
    EXPECT_EQ(customer.patientBar->color, engine::Color::Red);
    EXPECT_TRUE(Shown(customer, "Canvas/Clock"));
}

TEST_F(CustomerTest, ACustomerWhosePatienceRunsOutLeavesAndIsLostOnce) {
    CustomerScript& customer = ShowCustomer(testkit::OneKind(3));
    customer.totalOrder = 2;
    customer.orderDone = 1;  // the drink came, the bowl never did
    // Just past the 3 seconds of patience. The waits that follow end at about 3.5 seconds, during
    // the walk, and at 4.5 seconds, when the customer is hidden.
    harness().Seconds(3.1);
    EXPECT_EQ(states().customerLose, 1);
    EXPECT_FALSE(Shown(customer, "BalloonOrder"));
    EXPECT_FALSE(Shown(customer, "Canvas"));
    EXPECT_TRUE(customer.gameObject().ActiveSelf()) << "still walking off";
    harness().Seconds(0.4);
    EXPECT_EQ(states().customerLose, 1) << "counted once however long the walk lasts";
    harness().Seconds(1);
    EXPECT_FALSE(customer.gameObject().ActiveSelf());
    EXPECT_EQ(states().customerLose, 1);
    EXPECT_EQ(states().customerServed, 0);
    EXPECT_EQ(states().money, 0) << "the delivered drink earns nothing";
}

TEST_F(CustomerTest, PausingFreezesPatience) {
    CustomerScript& customer = ShowCustomer(testkit::OneKind(10));
    harness().Seconds(2);
    states().PauseLevel();
    // Pausing takes hold through the time scale on the next frame, so the reference value is read
    // after one frame has passed.
    harness().Frames(1);
    const float before = customer.timer;
    // Three times the whole patience: a timer that still ran would have lost the customer by now.
    harness().Seconds(30);
    EXPECT_FLOAT_EQ(customer.timer, before);
    EXPECT_TRUE(customer.gameObject().ActiveSelf());
    EXPECT_EQ(states().customerLose, 0);
    // PauseLevel is a toggle, so this second call resumes the level.
    states().PauseLevel();
    harness().Seconds(1);
    EXPECT_LT(customer.timer, before);
}

TEST_F(CustomerTest, ACompleteOrderIsEatenThenPaidByTappingTheMoney) {
    // A drink adds 3 to the bowl price, so 7 gives 10 and 5 gives 8 at a ratio of 1.
    struct Case {
        bool withDrink;
        int bowlPrice;
        float comboRatio;
        int paid;
    };
    // During a combo the sum is multiplied as a whole: 1.5 × (7 + 3) = 15, not 10 + 4.
    const Case cases[] = {{false, 7, 1, 7}, {true, 7, 1, 10}, {true, 5, 1, 8}, {true, 7, 1.5f, 15}};
    for (const Case& c : cases) {
        states().moneyRatio = c.comboRatio;
        CustomerScript& customer = ShowCustomer(testkit::OneKind(10, 3));
        // The level totals carry over from case to case, so each pass compares against what it
        // found at its start.
        const int moneyBefore = states().money;
        const int servedBefore = states().customerServed;
        const int lifetimeBefore = store().allTimeCustServe;
        harness().Seconds(1);  // the order has been said
        Deliver(customer, c.bowlPrice, c.withDrink);
        EXPECT_TRUE(customer.audioSource->IsPlaying()) << "and thanks for it";
        EXPECT_TRUE(customer.delivered);
        EXPECT_FALSE(Shown(customer, "BalloonOrder"));
        EXPECT_FALSE(Shown(customer, "Canvas"));
        // The total goes back to 1 once the order is complete, also after an order of two parts.
        EXPECT_EQ(customer.totalOrder, 1);
        harness().Seconds(1.1);
        EXPECT_FALSE(Shown(customer, "Money")) << "still eating";
        EatUp();
        ASSERT_TRUE(Shown(customer, "Money"));
        EXPECT_TRUE(customer.gameObject().Find("Money")->CompareTag("Money"));

        customer.CollectMoney();
        customer.CollectMoney();  // a second tap finds no money
        EXPECT_EQ(states().money - moneyBefore, c.paid);
        EXPECT_EQ(states().customerServed - servedBefore, 1);
        EXPECT_EQ(store().allTimeCustServe - lifetimeBefore, 1);
        EXPECT_FALSE(Shown(customer, "Money"));
        harness().Seconds(0.1);
        EXPECT_FALSE(customer.gameObject().ActiveSelf())
            << "its walk off was over while the money lay there, so it goes at once";
        EXPECT_EQ(states().customerLose, 0);
        // Removes this visit's customer before the next case shows its own.
        world().Destroy(&customer.gameObject());
    }
}

// A save may hold the lifetime count at its largest value; a further customer leaves it there.
TEST_F(CustomerTest, TheLifetimeCountOfPaidCustomersStopsAtItsLargestValue) {
    // One more than this does not fit in an int, and signed overflow is undefined behaviour, so
    // the count has to stop before the addition.
    store().allTimeCustServe = std::numeric_limits<int>::max();
    CustomerScript& customer = ShowCustomer(testkit::OneKind(10, 3));
    harness().Seconds(1);
    Deliver(customer, 7, false);
    harness().Seconds(1.1);
    EatUp();
    ASSERT_TRUE(Shown(customer, "Money"));
    customer.CollectMoney();
    EXPECT_EQ(store().allTimeCustServe, std::numeric_limits<int>::max());
}

TEST_F(CustomerTest, APaidCustomerStillWalkingOffGoesWithinOneAndAHalfSeconds) {
    CustomerScript& customer = ShowCustomer(testkit::OneKind(10));
    customer.animator->speed = 0.1f;  // a slow walk: the time limit hides it first
    Deliver(customer, 5, false);
    EatUp();
    customer.CollectMoney();
    // 1.4 and then 1.6 seconds after the tap lie on either side of the limit of one and a half
    // seconds.
    harness().Seconds(1.4);
    EXPECT_TRUE(customer.gameObject().ActiveSelf());
    harness().Seconds(0.2);
    EXPECT_FALSE(customer.gameObject().ActiveSelf());
}

TEST_F(CustomerTest, MoneyLeftEightSecondsIsTakenByTheThief) {
    CustomerScript& customer = ShowCustomer(testkit::OneKind(10));
    // Blinking switches this renderer while the money object itself stays active, so the two have
    // to be checked separately.
    const auto* money = customer.gameObject().Find("Money")->GetComponent<engine::SpriteRenderer>();
    Deliver(customer, 6, false);
    EatUp();
    // With the two frames from EatUp this is just under 6 of the 8 seconds; 0.3 more passes the
    // point where two seconds are left.
    harness().Seconds(5.8);
    EXPECT_FALSE(customer.maling->ActiveSelf());
    EXPECT_TRUE(money->Enabled());
    harness().Seconds(0.3);
    EXPECT_TRUE(customer.maling->ActiveSelf()) << "the thief shows up in the last two seconds";
    bool blinkedOff = false;
    bool blinkedOn = false;
    // 70 frames are about 2.3 seconds, more than the time left. The loop stops as soon as the
    // money object is hidden, before the renderer is read, because the blinking rule holds just
    // while the money lies there.
    for (int frame = 0; frame < 70; ++frame) {
        harness().Frames(1);
        if (!Shown(customer, "Money")) {
            break;
        }
        blinkedOff = blinkedOff || !money->Enabled();
        blinkedOn = blinkedOn || money->Enabled();
        EXPECT_EQ(money->Enabled(), customer.alternating >= 0);
    }
    EXPECT_TRUE(blinkedOff && blinkedOn) << "the money blinks";
    EXPECT_FALSE(Shown(customer, "Money"));
    EXPECT_FALSE(customer.delivered);
    harness().Seconds(1.1);
    EXPECT_FALSE(customer.gameObject().ActiveSelf());
    // A stolen payment counts the customer neither as served nor as lost.
    EXPECT_EQ(states().customerServed, 0);
    EXPECT_EQ(states().customerLose, 0);
    EXPECT_EQ(states().money, 0);
}

TEST_F(CustomerTest, AComeBackCopyStartsFreshWithTheLevelsPatience) {
    CustomerScript& customer = ShowCustomer(testkit::OneKind(5));
    // Covers the 5 seconds of patience and the walk off, so the object is reused after a complete
    // visit.
    harness().Seconds(7);  // lost, walked off, hidden
    ASSERT_FALSE(customer.gameObject().ActiveSelf());
    customer.gameObject().SetActive(true);
    harness().Frames(1);
    EXPECT_TRUE(customer.animator->IsInState("Idle"));
    EXPECT_EQ(customer.patientBar->color, engine::Color::Green);
    EXPECT_FALSE(customer.Impatient());
    EXPECT_TRUE(Shown(customer, "BalloonOrder"));
    EXPECT_NEAR(customer.timer, 5, 2 * kFrame) << "patience is multiplied once, not per visit";
    EXPECT_EQ(customer.orderDone, 0);
    harness().Seconds(1);
    EXPECT_TRUE(customer.gameObject().ActiveSelf()) << "no trigger or hide call left from the last visit";
}

}  // namespace
}  // namespace sarvoli
