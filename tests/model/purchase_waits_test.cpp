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
        EXPECT_EQ(PurchaseRunning(c.times, c.key), c.running) << c.key << " among " << c.times.size();
    }
}

}  // namespace
}  // namespace sarvoli
