#include "game/model/level_run.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace sarvoli {
namespace {

TEST(LevelRunTest, ACollectionIsMultipliedInSinglePrecisionAndTruncated) {
    struct Case {
        float ratio;
        int price;
        int paid;
    };
    const Case cases[] = {{1, 7, 7},      {1.5f, 7, 10},  {1.5f, 3, 4}, {1.5f, 1, 1},
                          {1.5f, -3, -4}, {1.1f, 10, 11}, {2, 0, 0}};
    for (const Case& c : cases) {
        LevelRun run;
        run.moneyRatio = c.ratio;
        run.Earn(c.price);
        EXPECT_EQ(run.money, c.paid) << c.price << " at " << c.ratio;
    }
}

TEST(LevelRunTest, MoneyStopsAtTheEndsOfItsRange) {
    LevelRun rich;
    rich.money = std::numeric_limits<int>::max() - 1;
    rich.Earn(5);
    EXPECT_EQ(rich.money, std::numeric_limits<int>::max());
    LevelRun poor;
    poor.money = std::numeric_limits<int>::min() + 1;
    poor.Spend(5);
    EXPECT_EQ(poor.money, std::numeric_limits<int>::min());
}

TEST(LevelRunTest, WhatACustomerPaysForWhatWasDelivered) {
    struct Case {
        int itemsDelivered;
        std::optional<int> payment;
    };
    const Case cases[] = {{0, std::nullopt}, {1, 7}, {2, 10}, {3, 10}, {-1, std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(OrderPayment(c.itemsDelivered, 7, 3), c.payment) << c.itemsDelivered << " items";
    }
}

TEST(LevelRunTest, ABowlCostsItsBasePriceAndOneMorePerTopping) {
    struct Case {
        int toppings;
        int basePrice;
        int price;
    };
    const Case cases[] = {
        {0, kBowlBasePrice, 5}, {1, kBowlBasePrice, 6}, {8, kBowlBasePrice, 13}, {2, 9, 11}};
    for (const Case& c : cases) {
        EXPECT_EQ(BowlPrice(c.toppings, c.basePrice), c.price)
            << c.toppings << " toppings on " << c.basePrice;
    }
    EXPECT_EQ(BowlPrice(3), 8);
    EXPECT_EQ(kDrinkThrowAwayPrice, 3);
}

TEST(LevelRunTest, AThrowAwayCostsTheItemsPriceAndStartsTheCountAgain) {
    struct Case {
        const char* item;
        int price;
        int moneyBefore;
        int moneyAfter;
    };
    const Case cases[] = {
        {"an empty bowl", BowlPrice(0), 10, 5},
        {"a bowl with three toppings", BowlPrice(3), 10, 2},
        {"a drink", kDrinkThrowAwayPrice, 10, 7},
        {"a full bowl before any earning", BowlPrice(8), 0, -13},
    };
    for (const Case& c : cases) {
        LevelRun run;
        run.money = c.moneyBefore;
        run.comboCount = 3;
        EXPECT_FALSE(run.ThrowAway(c.price)) << c.item;
        EXPECT_EQ(run.money, c.moneyAfter) << c.item;
        EXPECT_EQ(run.comboCount, 0) << c.item;
    }
}

// A level's events in order: 'c' a customer paying 7 for its bowl, 't' a throw-away at 4, 's' one frame of
// a quarter second (the combo lasts 1 s here, so it runs its whole time in 4 frames and ends on the fifth).
struct ComboCase {
    std::string events;
    int money;
    int count;
    bool active;
    float ratio;
};

void PrintTo(const ComboCase& c, std::ostream* out) {
    *out << '"' << c.events << '"';
}

LevelRun Played(const std::string& events) {
    LevelRun run;
    run.comboTimer = 1;
    for (const char event : events) {
        switch (event) {
            case 'c':
                run.CollectPayment(7);
                break;
            case 't':
                run.ThrowAway(4);
                break;
            default:
                run.StepCombo(0.25f);
                break;
        }
    }
    return run;
}

TEST(LevelRunTest, FiveCollectionsInARowPayMoreUntilTheComboRunsOut) {
    const ComboCase cases[] = {
        {"cccc", 28, 4, false, 1},
        {"ccccc", 38, 5, true, 1.5f},      // the fifth is already paid at 1.5: 7 adds 10
        {"cccccc", 48, 6, true, 1.5f},     // a collection during the combo counts but restarts nothing
        {"cccccssss", 38, 5, true, 1.5f},  // its time has run out, the combo ends on the next frame
        {"ccccccsssss", 48, 0, false, 1},  // over: the count starts again from nothing
        {"cccccssssscccc", 66, 4, false, 1},
        {"cccccssssscccccs", 76, 5, true, 1.5f},  // and a second combo comes as the first did
        {"ccctcc", 31, 2, false, 1},              // a throw-away starts the count again
        {"ccccctcccc", 74, 4, true, 1.5f},        // but a running combo goes on to its end
        {"ccccctccccsssss", 74, 0, false, 1},
        {"t", -4, 0, false, 1},  // throwing away before earning takes the money below zero
        {"tts", -8, 0, false, 1},
    };
    for (const ComboCase& c : cases) {
        const LevelRun run = Played(c.events);
        EXPECT_EQ(run.money, c.money) << testing::PrintToString(c);
        EXPECT_EQ(run.comboCount, c.count) << testing::PrintToString(c);
        EXPECT_EQ(run.comboActive, c.active) << testing::PrintToString(c);
        EXPECT_EQ(run.moneyRatio, c.ratio) << testing::PrintToString(c);
    }
}

TEST(LevelRunTest, ACollectionSaysWhetherItStartedACombo) {
    LevelRun run;
    for (int k = 1; k < run.comboThreshold; ++k) {
        EXPECT_FALSE(run.CollectPayment(7).comboStarted) << "collection " << k;
    }
    EXPECT_TRUE(run.CollectPayment(7).comboStarted);
    EXPECT_FALSE(run.CollectPayment(7).comboStarted) << "the combo is already running";
    EXPECT_EQ(run.comboTimeLeft, run.comboTimer);
    EXPECT_EQ(run.customerServed, 6);
}

TEST(LevelRunTest, ACustomerOwedNothingStillCountsAsServedAndTowardsTheCombo) {
    LevelRun run;
    const LevelRun::Collection collection = run.CollectPayment(std::nullopt);
    EXPECT_FALSE(collection.paid);
    EXPECT_TRUE(run.CollectPayment(0).paid);
    EXPECT_EQ(run.money, 0);
    EXPECT_EQ(run.customerServed, 2);
    EXPECT_EQ(run.comboCount, 2);
}

TEST(LevelRunTest, TheComboClockStepsUntilTheFrameAfterItsTimeRanOut) {
    struct Case {
        float seconds;
        float frame;
        int framesRunning;  // frames that still find it running, the one it starts in included
    };
    const Case cases[] = {{1, 0.25f, 4}, {1, 0.3f, 4}, {0.5f, 0.5f, 1}, {0, 0.25f, 0}, {1, 0, 1000}};
    for (const Case& c : cases) {
        LevelRun run;
        run.comboThreshold = 1;
        run.comboTimer = c.seconds;
        ASSERT_TRUE(run.CountCollection());
        int running = 0;
        while (running < 1000 && run.StepCombo(c.frame)) {
            ++running;
        }
        EXPECT_EQ(running, c.framesRunning) << c.seconds << " s in frames of " << c.frame;
        if (running < 1000) {
            EXPECT_FALSE(run.comboActive);
            EXPECT_EQ(run.moneyRatio, 1);
        }
    }
}

TEST(LevelRunTest, LostCustomersAreCountedApartFromServedOnes) {
    LevelRun run;
    run.LoseCustomer();
    run.LoseCustomer();
    EXPECT_EQ(run.customerLose, 2);
    EXPECT_EQ(run.customerServed, 0);
    EXPECT_EQ(run.money, 0);
}

}  // namespace
}  // namespace sarvoli
