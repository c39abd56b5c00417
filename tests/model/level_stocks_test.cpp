/*
 * Checks the unit counts a level keeps per item and the timer that fills an emptied stock again.
 * Taking the last unit is the signal to start a refill, which is stepped frame by frame until Step
 * answers false. The two types share no state: the caller carries the refill's Amount back through
 * Restock.
 */
#include "game/model/level_stocks.h"

#include <gtest/gtest.h>

#include <string>

namespace sarvoli {
namespace {

TEST(LevelStocksTest, TheUnitThatEmptiesAStockStartsItsRefill) {
    struct Case {
        int stock;
        bool emptied;
        int left;
    };
    const Case cases[] = {{6, false, 5}, {2, false, 1}, {1, true, 0}};
    for (const Case& c : cases) {
        LevelStocks stocks;
        stocks.CountItem("Kerupuk", c.stock);
        EXPECT_EQ(stocks.TakeOne("Kerupuk"), c.emptied) << c.stock;
        EXPECT_EQ(stocks.Stock("Kerupuk"), c.left) << c.stock;
    }
}

TEST(LevelStocksTest, AnItemCountsOnceAndAnUnknownOneHasNothing) {
    LevelStocks stocks;
    stocks.CountItem("Tea", 6);
    stocks.CountItem("Tea", 9);
    EXPECT_EQ(stocks.Stock("Tea"), 6) << "the first count stands";
    EXPECT_EQ(stocks.Stock("Emping"), 0);
    stocks.Restock("Tea", 8);
    EXPECT_EQ(stocks.Stock("Tea"), 8);
}

TEST(LevelStocksTest, ARefillTakesItsWholeSecondsAndEndsTheStepAfterThem) {
    struct Case {
        float refillTime;
        double frame;
        float seconds;
        int framesRunning;  // steps that find it still running
    };
    // The step that crosses the end still counts as running. With 0.3 s frames, 4 s is passed on
    // the 14th step (4.2 s), and the 15th is the first to answer false. A fraction of a second is
    // dropped first, so 12.9 runs as long as 12.
    const Case cases[] = {
        {12, 1.0 / 30, 12, 360},  // thirty frames of 1/30 s fall short of a second by rounding only
        {12.9f, 1.0 / 30, 12, 360}, {4, 0.5, 4, 8}, {4, 0.3, 4, 14},
        {0.9f, 1.0 / 30, 0, 0},  // under a second: full again at once
        {0, 1.0 / 30, 0, 0},
    };
    for (const Case& c : cases) {
        StockRefill refill(6, c.refillTime);
        EXPECT_EQ(refill.Seconds(), c.seconds) << c.refillTime;
        int running = 0;
        while (refill.Step(c.frame)) {
            ++running;
        }
        EXPECT_EQ(running, c.framesRunning) << c.refillTime << " s in frames of " << c.frame;
        EXPECT_EQ(refill.Amount(), 6);
    }
}

TEST(LevelStocksTest, ARefillShowsHowMuchOfItsTimeHasPassed) {
    StockRefill refill(8, 4);
    EXPECT_EQ(refill.Share(), 0);
    refill.Step(1);
    EXPECT_EQ(refill.Share(), 0.25f);
    refill.Step(2);
    EXPECT_EQ(refill.Share(), 0.75f);
}

TEST(LevelStocksTest, AStockEmptiedAgainAfterARefillStartsAnother) {
    LevelStocks stocks;
    stocks.CountItem("Cabe", 1);
    ASSERT_TRUE(stocks.TakeOne("Cabe"));
    StockRefill refill(2, 1);
    // Four quarter-second steps use up the one second and the fifth ends the loop.
    while (refill.Step(0.25)) {
    }
    stocks.Restock("Cabe", refill.Amount());
    // The refill brought two units, so this take leaves one and the next empties the stock again.
    EXPECT_FALSE(stocks.TakeOne("Cabe"));
    EXPECT_TRUE(stocks.TakeOne("Cabe"));
}

}  // namespace
}  // namespace sarvoli
