/*
 * Checks the timed waits that follow a purchase, held in two maps under the same key: when each
 * wait started and when it falls due. StartWait writes both maps and EndWait clears both, so they
 * stay in step. PurchaseRunning looks only for the key, while FallsDue and StillWaiting compare
 * the due time with now.
 */
#include "game/model/purchase_waits.h"

#include <gtest/gtest.h>

#include <string>

namespace sarvoli {
namespace {

TEST(PurchaseWaitsTest, APurchaseWithItsWaitRunningIsNotPaidAgain) {
    const engine::DateTime started(2026, 1, 1, 10, 0, 0);
    struct Case {
        PurchaseTimes times;
        std::string key;
        bool running;
    };
    const Case cases[] = {
        {{}, "Emping_buy", false},
        {{{"Emping_buy", started}}, "Emping_buy", true},
        {{{"Emping_amount", started}}, "Emping_buy", false},  // another track of the same item
        {{{"Cakwe_buy", started}}, "Emping_buy", false},
        {{{"Cakwe_buy", started}, {"Emping_buy", started}}, "Emping_buy", true},
        {{{"Mangkok", started}}, "Mangkok", true},
        {{{"Mangkok", engine::DateTime::MinValue()}}, "Mangkok", true},  // even a start never set
        {{{"Emping_buy", started}}, "emping_buy", false},                // keys are matched exactly
    };
    for (const Case& c : cases) {
        // No current time is passed, so a wait past its due time still counts as running until its
        // entry is removed.
        EXPECT_EQ(PurchaseRunning(c.times, c.key), c.running) << c.key << " among " << c.times.size();
    }
}

TEST(PurchaseWaitsTest, AWaitStartsNowAndFallsDueItsMinutesLater) {
    const engine::DateTime now(2026, 1, 1, 10, 0, 0);
    // The entry already present shows that starting or ending one wait leaves the others alone.
    PurchaseTimes started = {{"Cabe_buy", now.AddMinutes(-5)}};
    PurchaseTimes due = {{"Cabe_buy", now.AddMinutes(25)}};
    StartWait(started, due, "Emping_amount", now, 15);
    EXPECT_EQ(started, (PurchaseTimes{{"Cabe_buy", now.AddMinutes(-5)}, {"Emping_amount", now}}));
    EXPECT_EQ(due, (PurchaseTimes{{"Cabe_buy", now.AddMinutes(25)}, {"Emping_amount", now.AddMinutes(15)}}));
    // Both maps must lose the key; a start left behind would keep the purchase marked as running.
    EndWait(started, due, "Cabe_buy");
    EXPECT_EQ(started, (PurchaseTimes{{"Emping_amount", now}}));
    EXPECT_EQ(due, (PurchaseTimes{{"Emping_amount", now.AddMinutes(15)}}));
}

TEST(PurchaseWaitsTest, AWaitFallsDueAtItsTimeAndStaysDueAfter) {
    const engine::DateTime due(2026, 1, 1, 10, 0, 0);
    struct Case {
        engine::DateTime now;
        bool fallsDue;
    };
    const Case cases[] = {
        {due.AddMinutes(-15), false},
        {due.AddTicks(-1), false},
        {due, true},  // at that very moment
        {due.AddTicks(1), true},
        {due.AddMinutes(60 * 24 * 30), true},  // a month with the game closed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FallsDue(due, c.now), c.fallsDue) << c.now.ToIsoString();
        // For a key that is present, StillWaiting is the exact opposite of FallsDue, down to a
        // single tick. A missing key, checked after the loop, is not waiting either.
        EXPECT_EQ(StillWaiting({{"Kerupuk_refill", due}}, "Kerupuk_refill", c.now), !c.fallsDue)
            << c.now.ToIsoString();
    }
    EXPECT_FALSE(StillWaiting({{"Kerupuk_refill", due}}, "Kerupuk_amount", due.AddMinutes(-1)))
        << "no wait under the key";
}

}  // namespace
}  // namespace sarvoli
