/*
 * Pins down the arithmetic and text forms of a time span held as a whole number of ticks, ten
 * million to the second. The tests cover rounding when a span is built from a double, truncation
 * when it is split into parts, saturation at both ends of the range, and the countdown and
 * constant text formats.
 */
#include "engine/core/time_span.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr std::int64_t kSecond = TimeSpan::kTicksPerSecond;

// A thirtieth of a second is 333,333.3 ticks and rounds down, two thirtieths are 666,666.7 and
// round up. The 1.5-tick cases check that negative values mirror positive ones.
TEST(TimeSpanTest, FactoriesRoundToTheNearestTick) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.0 / 30).Ticks(), 333'333);
    EXPECT_EQ(TimeSpan::FromSeconds(2.0 / 30).Ticks(), 666'667);
    EXPECT_EQ(TimeSpan::FromSeconds(1.5e-7).Ticks(), 2);
    EXPECT_EQ(TimeSpan::FromSeconds(-1.5e-7).Ticks(), -2);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.25).Ticks(), 12'500);
    EXPECT_EQ(TimeSpan::FromMinutes(1.5).Ticks(), 90 * kSecond);
    EXPECT_EQ(TimeSpan::FromHours(0.5).Ticks(), 1800 * kSecond);
    EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), 86'400 * kSecond);
}

TEST(TimeSpanTest, FactoriesSaturateOutOfRangeAndMapNanToZero) {
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::FromSeconds(-std::numeric_limits<double>::infinity()), TimeSpan::MinValue);
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero);
}

struct ComponentCase {
    std::int64_t ticks;
    int days, hours, minutes, seconds, milliseconds;
};

TEST(TimeSpanTest, ComponentsTruncateTowardZero) {
    // Builds 1 day, 2 h, 3 min, 4 s and 5 ms from the inside out: 93,784,005 milliseconds, then
    // scaled to ticks. Its negation must give the same parts, each with a minus sign.
    const std::int64_t span =
        ((((1 * 24 + 2) * 60 + 3) * 60 + 4) * 1000 + 5) * TimeSpan::kTicksPerMillisecond;
    const ComponentCase cases[] = {
        {0, 0, 0, 0, 0, 0},
        {span, 1, 2, 3, 4, 5},
        {-span, -1, -2, -3, -4, -5},
        {-90 * kSecond, 0, 0, -1, -30, 0},
        {kSecond - 1, 0, 0, 0, 0, 999},
        {(23 * 3600 + 59 * 60 + 59) * kSecond, 0, 23, 59, 59, 0},
    };
    for (const auto& c : cases) {
        const TimeSpan t = TimeSpan::FromTicks(c.ticks);
        SCOPED_TRACE(t.ToString());
        EXPECT_EQ(t.Days(), c.days);
        EXPECT_EQ(t.Hours(), c.hours);
        EXPECT_EQ(t.Minutes(), c.minutes);
        EXPECT_EQ(t.Seconds(), c.seconds);
        EXPECT_EQ(t.Milliseconds(), c.milliseconds);
    }
}

TEST(TimeSpanTest, TotalsAreFractional) {
    const TimeSpan t = TimeSpan::FromSeconds(5430);  // 1 h 30 min 30 s
    EXPECT_DOUBLE_EQ(t.TotalSeconds(), 5430);
    EXPECT_DOUBLE_EQ(t.TotalMinutes(), 90.5);
    EXPECT_DOUBLE_EQ(t.TotalHours(), 5430.0 / 3600);
    EXPECT_DOUBLE_EQ(t.TotalDays(), 5430.0 / 86400);
    EXPECT_DOUBLE_EQ((-t).TotalMinutes(), -90.5);
}

TEST(TimeSpanTest, ArithmeticAndComparisons) {
    const TimeSpan minute = TimeSpan::FromMinutes(1);
    const TimeSpan second = TimeSpan::FromSeconds(1);
    EXPECT_EQ(minute + second, TimeSpan::FromSeconds(61));
    EXPECT_EQ(second - minute, TimeSpan::FromSeconds(-59));
    EXPECT_EQ(minute * 2.5, TimeSpan::FromSeconds(150));
    EXPECT_EQ(0.5 * minute, TimeSpan::FromSeconds(30));
    EXPECT_EQ(minute / 4, TimeSpan::FromSeconds(15));
    EXPECT_LT(second, minute);
    EXPECT_GT(-second, -minute);
    TimeSpan total;
    total += minute;
    total -= second;
    EXPECT_EQ(total.Ticks(), 59 * kSecond);
}

// The lowest value lies one tick further from zero than the highest, so negating it has no exact
// answer and gives MaxValue. Subtracting a negative tick is an addition and must saturate at the
// top.
TEST(TimeSpanTest, ArithmeticSaturatesInsteadOfOverflowing) {
    const TimeSpan tick = TimeSpan::FromTicks(1);
    EXPECT_EQ(TimeSpan::MaxValue + tick, TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::MinValue - tick, TimeSpan::MinValue);
    EXPECT_EQ(TimeSpan::MaxValue - -tick, TimeSpan::MaxValue);
    EXPECT_EQ(-TimeSpan::MinValue, TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::MaxValue * 2, TimeSpan::MaxValue);
}

// Parts are cut, not rounded: 59.999 s shows as 59s. Hours do not roll over into days, so two days
// and 125 s read 48h 02m. For negative spans the one-hour limit applies to the size, and each
// nonzero part carries its own sign; half a second below zero shows no sign at all.
TEST(TimeSpanTest, ACountdownShowsMinutesAndSecondsUnderAnHourAndHoursAndMinutesFromAnHourOn) {
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan::Zero, "00m : 00s"},
        {TimeSpan::FromSeconds(5 * 60 + 7), "05m : 07s"},
        {TimeSpan::FromMinutes(15), "15m : 00s"},
        {TimeSpan::FromSeconds(59 * 60 + 59.999), "59m : 59s"},
        {TimeSpan::FromHours(1), "1h 00m"},
        {TimeSpan::FromSeconds(3600 + 5 * 60 + 7), "1h 05m"},
        {TimeSpan::FromMinutes(75), "1h 15m"},
        {TimeSpan::FromMinutes(1440), "24h 00m"},
        {TimeSpan::FromDays(2) + TimeSpan::FromSeconds(125), "48h 02m"},
        {TimeSpan::FromSeconds(-5), "00m : -05s"},
        {TimeSpan::FromSeconds(-65), "-01m : -05s"},
        {TimeSpan::FromSeconds(-0.5), "00m : 00s"},
        {TimeSpan::FromMinutes(-75), "-1h -15m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatCountdown(c.span), c.text) << c.span;
    }
}

// The day part and the seven-digit fraction appear just when they are not zero. MinValue is the
// hard case, because its magnitude does not fit in a positive 64-bit count.
TEST(TimeSpanTest, ToStringUsesTheConstantFormat) {
    EXPECT_EQ(TimeSpan::Zero.ToString(), "00:00:00");
    EXPECT_EQ(TimeSpan::FromSeconds(-90).ToString(), "-00:01:30");
    EXPECT_EQ((TimeSpan::FromDays(1) + TimeSpan::FromSeconds(2 * 3600 + 3 * 60 + 4.5)).ToString(),
              "1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan::MinValue.ToString(), "-10675199.02:48:05.4775808");
    EXPECT_EQ(TimeSpan::MaxValue.ToString(), "10675199.02:48:05.4775807");
}

}  // namespace
}  // namespace engine
