/*
 * Pins the calendar arithmetic, range handling and ISO text of DateTime, which counts ticks of 100
 * nanoseconds from 0001-01-01. One test walks the calendar day by day against an independent
 * counter, and the others use fixed examples and edge values. Three ways of handling bad input are
 * kept apart: FromComponents and ParseIso return an empty optional, the constructor logs an error
 * and gives MinValue, and arithmetic stops at the ends of the range.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/log_capture.h"

namespace engine {
namespace {

constexpr std::int64_t kDay = TimeSpan::kTicksPerDay;

// Walks every day of years 1..9999 with a plain counter and the month lengths, and checks that the
// calendar conversion agrees in both directions. Any slip in the era arithmetic shows up here.
TEST(DateTimeTest, EveryDayOfEveryYearConvertsBothWays) {
    // Counts the days since 0001-01-01, so dayNumber * kDay is the tick count of midnight on the
    // day being visited.
    std::int64_t dayNumber = 0;
    int weekday = static_cast<int>(DayOfWeek::Monday);  // 0001-01-01
    for (int year = 1; year <= 9999; ++year) {
        int dayOfYear = 1;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) {
                const DateTime fromTicks = DateTime::FromTicks(dayNumber * kDay);
                const auto fromComponents = DateTime::FromComponents(year, month, day);
                // ASSERT rather than EXPECT: one slip would otherwise repeat for millions of later
                // days, and the value is dereferenced on the next line.
                ASSERT_TRUE(fromComponents.has_value()) << year << "-" << month << "-" << day;
                ASSERT_EQ(fromComponents->Ticks(), dayNumber * kDay) << year << "-" << month << "-" << day;
                ASSERT_EQ(fromTicks.Year(), year) << fromTicks;
                ASSERT_EQ(fromTicks.Month(), month) << fromTicks;
                ASSERT_EQ(fromTicks.Day(), day) << fromTicks;
                ASSERT_EQ(fromTicks.DayOfYear(), dayOfYear) << fromTicks;
                ASSERT_EQ(static_cast<int>(fromTicks.DayOfWeek()), weekday) << fromTicks;
                ++dayNumber;
                ++dayOfYear;
                // Wraps from 6 to 0, which relies on the DayOfWeek values running from 0 to 6 in
                // the order of the week.
                weekday = (weekday + 1) % 7;
            }
        }
    }
    // The counter now stands at 3,652,059, the number of days in the 9999 years. The last valid
    // tick is the one just before the midnight that would follow.
    EXPECT_EQ(dayNumber * kDay - 1, DateTime::kMaxTicks);
}

TEST(DateTimeTest, KnownInstantsHaveTheirTickCounts) {
    // 719,162 days lie between 0001-01-01 and 1970-01-01, and 719,162 × 864,000,000,000 ticks a
    // day gives this number.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    // A second has 10,000,000 ticks, so 9,999,999 more is the furthest point still inside the last
    // second.
    EXPECT_EQ(DateTime::MaxValue(), DateTime(9999, 12, 31, 23, 59, 59).AddTicks(9'999'999));
    EXPECT_EQ(DateTime(2026, 12, 23, 10).DayOfWeek(), DayOfWeek::Wednesday);
    EXPECT_EQ(DateTime(2024, 2, 29).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(2000, 1, 1).DayOfWeek(), DayOfWeek::Saturday);
}

TEST(DateTimeTest, LeapYearRules) {
    const struct {
        int year;
        bool leap;
    } cases[] = {{1, false},   {4, true},     {100, false}, {400, true},   {1900, false},
                 {2000, true}, {2023, false}, {2024, true}, {2100, false}, {9996, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
        // February 29 must be accepted in exactly the years that IsLeapYear reports, so the two
        // functions cannot drift apart.
        EXPECT_EQ(DateTime::FromComponents(c.year, 2, 29).has_value(), c.leap) << c.year;
    }
    EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
    // A month or year out of range gives zero days instead of an error, so a loop over the days of
    // such a month runs no turns.
    EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
    EXPECT_EQ(DateTime::DaysInMonth(0, 1), 0);
}

TEST(DateTimeTest, FromComponentsRejectsOutOfRangeFields) {
    // Each row breaks a single field and leaves the others valid, so a missing check on that field
    // cannot hide behind another one. Second 60 is refused too: there are no leap seconds here.
    const struct {
        int year, month, day, hour, minute, second;
    } invalid[] = {
        {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2026, 0, 1, 0, 0, 0},  {2026, 13, 1, 0, 0, 0},
        {2026, 1, 0, 0, 0, 0},  {2026, 1, 32, 0, 0, 0}, {2026, 4, 31, 0, 0, 0}, {2026, 2, 29, 0, 0, 0},
        {2026, 1, 1, 24, 0, 0}, {2026, 1, 1, -1, 0, 0}, {2026, 1, 1, 0, 60, 0}, {2026, 1, 1, 0, 0, 60},
        {2026, 1, 1, 0, 0, -1},
    };
    for (const auto& c : invalid) {
        EXPECT_FALSE(DateTime::FromComponents(c.year, c.month, c.day, c.hour, c.minute, c.second).has_value())
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":"
            << c.second;
    }
    EXPECT_TRUE(DateTime::FromComponents(9999, 12, 31, 23, 59, 59).has_value());
}

TEST(DateTimeTest, InvalidConstructorArgumentsLogAndGiveMinValue) {
    // The capture has to exist before the bad date is constructed, since the message is logged
    // during construction.
    LogCapture capture;
    EXPECT_EQ(DateTime(2026, 2, 30), DateTime::MinValue());
    EXPECT_TRUE(capture.Contains(log::Level::Error, "2026-02-30"));
}

TEST(DateTimeTest, TimeOfDayComponents) {
    // 8,912,345 ticks are 891.2345 milliseconds. Millisecond() gives the whole part, 891, while
    // TimeOfDay() must keep the remaining ticks as well.
    const DateTime t = DateTime(2026, 3, 4, 5, 6, 7).AddTicks(8'912'345);
    EXPECT_EQ(t.Hour(), 5);
    EXPECT_EQ(t.Minute(), 6);
    EXPECT_EQ(t.Second(), 7);
    EXPECT_EQ(t.Millisecond(), 891);
    EXPECT_EQ(t.Date(), DateTime(2026, 3, 4));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan::FromTicks(t.Ticks() - DateTime(2026, 3, 4).Ticks()));
}

TEST(DateTimeTest, AdditionsCrossMonthsYearsAndLeapDays) {
    EXPECT_EQ(DateTime(2024, 2, 28, 12).AddDays(1), DateTime(2024, 2, 29, 12));
    EXPECT_EQ(DateTime(2023, 2, 28, 12).AddDays(1), DateTime(2023, 3, 1, 12));
    EXPECT_EQ(DateTime(2026, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2027, 1, 1));
    EXPECT_EQ(DateTime(2026, 1, 1).AddHours(-1), DateTime(2025, 12, 31, 23));
    EXPECT_EQ(DateTime(2026, 1, 1).AddMinutes(90), DateTime(2026, 1, 1, 1, 30));
    // Fractions of a second are kept: 0.25 × 10,000,000 ticks is 2,500,000.
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(0.25).Ticks() - DateTime(2026, 1, 1).Ticks(), 2'500'000);
    EXPECT_EQ(DateTime(2026, 1, 1) + TimeSpan::FromDays(365), DateTime(2027, 1, 1));
    EXPECT_EQ(DateTime(2026, 1, 1) - TimeSpan::FromDays(1), DateTime(2025, 12, 31));
}

TEST(DateTimeTest, AdditionsSaturateAtTheEndsOfTheRange) {
    EXPECT_EQ(DateTime::MaxValue().AddTicks(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    // The plain sum would overflow a signed 64-bit integer, which is undefined behaviour in C++,
    // so the limit has to be applied without first computing that sum.
    EXPECT_EQ(DateTime(2026, 1, 1).AddTicks(std::numeric_limits<std::int64_t>::max()), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2026, 1, 1).AddTicks(std::numeric_limits<std::int64_t>::min()), DateTime::MinValue());
    // 1e12 days are 8.64e23 ticks, far beyond the 9.2e18 of a 64-bit integer, so the amount must
    // be bounded before it is converted from double.
    EXPECT_EQ(DateTime(2026, 1, 1).AddDays(1e12), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2026, 1, 1) - TimeSpan::MinValue, DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromTicks(-5), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromTicks(DateTime::kMaxTicks + 1), DateTime::MaxValue());
}

TEST(DateTimeTest, DifferencesAreSignedSpans) {
    EXPECT_EQ(DateTime(2026, 1, 2) - DateTime(2026, 1, 1), TimeSpan::FromDays(1));
    EXPECT_EQ(DateTime(2026, 1, 1) - DateTime(2026, 1, 1, 0, 1), TimeSpan::FromMinutes(-1));
    EXPECT_EQ((DateTime::MaxValue() - DateTime::MinValue()).Ticks(), DateTime::kMaxTicks);
    EXPECT_LT(DateTime(2026, 1, 1), DateTime(2026, 1, 1).AddTicks(1));
}

TEST(DateTimeTest, IsoTextIsToTheSecond) {
    EXPECT_EQ(DateTime(2026, 12, 23, 10).ToIsoString(), "2026-12-23T10:00:00");
    EXPECT_EQ(DateTime::MinValue().ToIsoString(), "0001-01-01T00:00:00");
    // The fraction is cut off, not rounded. MaxValue is one tick short of the next second, so
    // rounding up would run into year 10000.
    EXPECT_EQ(DateTime::MaxValue().ToIsoString(), "9999-12-31T23:59:59");
}

TEST(DateTimeTest, ParseIsoAcceptsBothSeparatorsAndFractions) {
    const DateTime base(2024, 2, 29, 23, 59, 58);
    // Seven fractional digits reach down to one tick. Shorter fractions are scaled up, so .5 is
    // 5,000,000 ticks, and further digits are dropped, so .123456789 gives 1,234,567.
    const struct {
        const char* text;
        std::int64_t extraTicks;
    } cases[] = {
        {"2024-02-29T23:59:58", 0},           {"2024-02-29 23:59:58", 0},
        {"2024-02-29T23:59:58.5", 5'000'000}, {"2024-02-29T23:59:58.9999999", 9'999'999},
        {"2024-02-29T23:59:58.0000001", 1},   {"2024-02-29T23:59:58.123456789", 1'234'567},
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::ParseIso(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->Ticks() - base.Ticks(), c.extraTicks) << c.text;
    }
}

TEST(DateTimeTest, ParseIsoRejectsMalformedText) {
    // The earlier rows break the shape of the text: missing parts, a zone, blanks or a wrong
    // separator. From 2026-02-30 on, the shape is right but the date or time does not exist.
    const char* cases[] = {
        "",
        "garbage",
        "2026-12-23",
        "2026-12-23T10:00",
        "2026-12-23T10:00:00Z",
        "2026-12-23T10:00:00+07:00",
        " 2026-12-23T10:00:00",
        "2026-12-23T10:00:00 ",
        "2026-12-23T10:00:00.",
        "2026-12-23T10:00:00,5",
        "2026-1-23T10:00:00",
        "+026-12-23T10:00:00",
        "20261-12-23T10:00:00",
        "2026/12/23T10:00:00",
        "2026-12-23t10:00:00",
        "2026-12-23T10:0a:00",
        "2026-02-30T00:00:00",
        "2023-02-29T00:00:00",
        "2026-13-01T00:00:00",
        "0000-01-01T00:00:00",
        "2026-12-23T24:00:00",
        "2026-12-23T10:60:00",
        "2026-12-23T10:00:60",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(DateTime::ParseIso(text).has_value()) << '"' << text << '"';
    }
    // The explicit length keeps the zero byte as a twentieth character. Without it the string
    // would end at nineteen characters and be valid.
    EXPECT_FALSE(DateTime::ParseIso(std::string("2026-12-23T10:00:00\0", 20)).has_value());
}

TEST(DateTimeTest, IsoTextRoundTrips) {
    // The samples fall on whole seconds because the text carries no fraction. That is why the last
    // one is built as midnight plus 86,399 seconds, or 23:59:59, instead of MaxValue itself.
    const DateTime samples[] = {DateTime::MinValue(), DateTime(1900, 2, 28, 1, 2, 3), DateTime(2000, 2, 29),
                                DateTime(2026, 12, 23, 10), DateTime::MaxValue().Date().AddSeconds(86399)};
    for (const DateTime t : samples) {
        EXPECT_EQ(DateTime::ParseIso(t.ToIsoString()), t) << t;
    }
}

}  // namespace
}  // namespace engine
