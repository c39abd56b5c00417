#include "game/model/counter_money.h"

#include <gtest/gtest.h>

#include <string>

namespace sarvoli {
namespace {

// The stages of uncollected money, one letter a frame of half a second: 'w' waiting, 's' the thief in
// sight, 't' taken.
std::string Stages(CounterMoney money, int frames) {
    std::string stages;
    for (int k = 0; k < frames; ++k) {
        switch (money.Wait(0.5f)) {
            case CounterMoney::Stage::Waiting:
                stages += 'w';
                break;
            case CounterMoney::Stage::ThiefInSight:
                stages += 's';
                break;
            case CounterMoney::Stage::Taken:
                stages += 't';
                break;
        }
    }
    return stages;
}

TEST(CounterMoneyTest, TheThiefComesInSightInTheLastSecondsAndTakesTheMoneyAfterThem) {
    struct Case {
        bool thiefComes;
        float seconds;
        std::string stages;
    };
    const Case cases[] = {
        // 8 s in frames of 0.5 s: 11 frames leave more than 2 s, 5 the thief in sight (the last lands on
        // nothing left), and the next finds the money taken.
        {true, CounterMoney::kSeconds, "wwwwwwwwwwwssssstt"},
        {true, 3, "wssssstt"},
        {true, 1, "ssttt"},
        {true, 0, "ttt"},
        {false, CounterMoney::kSeconds, std::string(40, 'w')},  // the relaxed pace: it waits for the player
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Stages(CounterMoney(c.thiefComes, c.seconds), static_cast<int>(c.stages.size())), c.stages)
            << c.seconds << " s, thief " << c.thiefComes;
    }
}

TEST(CounterMoneyTest, TheMoneysClockCountsDownFrameByFrame) {
    CounterMoney money(true);
    EXPECT_EQ(money.SecondsLeft(), 8);
    money.Wait(0.25f);
    money.Wait(0.5f);
    EXPECT_EQ(money.SecondsLeft(), 7.25f);
    CounterMoney waiting(false);
    waiting.Wait(5);
    EXPECT_EQ(waiting.SecondsLeft(), 8) << "without a thief nothing counts down";
}

}  // namespace
}  // namespace sarvoli
