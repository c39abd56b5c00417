/*
 * Converts between calendar dates, ISO text and a single count of ticks. Components are checked
 * first, then turned into whole days by DaysFromCivil and into ticks by TicksFromComponents; the
 * getters go the other way, dividing ticks into days and handing them to CivilFromDays. The two
 * day conversions are exact inverses, so a change to the arithmetic of one needs the matching
 * change in the other. Parsing collects its numbers through IsoReader and then takes the same
 * checked path as FromComponents.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/core/log.h"

namespace engine {
namespace {

struct CivilDate {
    int year;
    int month;
    int day;
};

// The calendar is counted in 400-year eras that start on 1 March, so that the leap day falls at the end
// of each counted year and every era has exactly 146,097 days. Day 0 of the count is 0000-03-01, which
// is 306 days before 0001-01-01.
constexpr std::int64_t kDaysPerEra = 146'097;
constexpr std::int64_t kDaysFromMarchYear0ToYear1 = 306;

// Days of the March-based year before the first of `month` (March = 0, ..., February = 337).
std::int64_t DaysBeforeMonthFromMarch(int month) {
    const int monthFromMarch = month > 2 ? month - 3 : month + 9;
    // Integer division reproduces the 31, 30, 31, 30, 31 pattern of month lengths from March on:
    // April (1) gives 155 / 5 = 31 and May (2) gives 308 / 5 = 61.
    return (153 * monthFromMarch + 2) / 5;
}

// Whole days since 0001-01-01 for a valid date.
std::int64_t DaysFromCivil(int year, int month, int day) {
    const std::int64_t marchYear = month <= 2 ? year - 1 : year;
    // Years start at 1, so marchYear is at least 0 and the truncating division rounds down as
    // needed.
    const std::int64_t era = marchYear / 400;
    const std::int64_t yearOfEra = marchYear - era * 400;
    const std::int64_t dayOfYear = DaysBeforeMonthFromMarch(month) + day - 1;
    // The leap day closes a counted year, so only the finished years add leap days here.
    // 2000-02-29 has yearOfEra 399 and dayOfYear 365, which gives 145,635 + 99 - 3 + 365 =
    // 146,096, the last day of its era.
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * kDaysPerEra + dayOfEra - kDaysFromMarchYear0ToYear1;
}

// Expects a day count of 0 or more, which ticks_ guarantees; the divisions would round the wrong
// way far enough below zero.
CivilDate CivilFromDays(std::int64_t daysSinceYear1) {
    const std::int64_t days = daysSinceYear1 + kDaysFromMarchYear0ToYear1;
    const std::int64_t era = days / kDaysPerEra;
    const std::int64_t dayOfEra = days - era * kDaysPerEra;
    // Removes the leap days of the era before dividing by 365 (one every 4 years, none every 100, one
    // every 400; the last day of the era is the 400-year leap day).
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / (kDaysPerEra - 1)) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts DaysBeforeMonthFromMarch: day 30 gives 152 / 153 = 0, still March, and day 31 gives
    // 157 / 153 = 1, April.
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    // January and February belong to the counted year that began the March before, so their
    // calendar year is one higher.
    const int year = static_cast<int>(era * 400 + yearOfEra + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

bool ValidComponents(int year, int month, int day, int hour, int minute, int second) {
    // DaysInMonth returns 0 for a year or month out of range, so no day passes and neither needs a
    // test of its own.
    return day >= 1 && day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
           minute <= 59 && second >= 0 && second <= 59;
}

std::int64_t TicksFromComponents(int year, int month, int day, int hour, int minute, int second) {
    return DaysFromCivil(year, month, day) * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
           minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

// Reads ISO 8601 text left to right; every read fails once one has failed.
class IsoReader {
  public:
    explicit IsoReader(std::string_view text) : text_(text) {}

    // Exactly `count` decimal digits.
    int Digits(int count) {
        // A missing digit counts as 0 and does not move the position, so the value means nothing
        // until Succeeded has been checked.
        int value = 0;
        for (int i = 0; i < count; ++i) {
            value = value * 10 + NextDigit();
        }
        return value;
    }

    // One of the characters of `allowed`.
    void Separator(std::string_view allowed) {
        if (AtEnd() || allowed.find(text_[position_]) == std::string_view::npos) {
            failed_ = true;
            return;
        }
        ++position_;
    }

    // ".ddd..." as ticks, or 0 when there is no fraction; digits past the seventh are truncated.
    std::int64_t FractionTicks() {
        if (AtEnd() || text_[position_] != '.') {
            return 0;
        }
        ++position_;
        std::int64_t ticks = 0;
        // The first digit is worth a tenth of a second, so ".5" gives 5 * 1,000,000 ticks. After
        // seven digits the scale is 1; the next division makes it 0, and further digits are
        // consumed but add nothing.
        std::int64_t scale = TimeSpan::kTicksPerSecond;
        int digits = 0;
        while (!AtEnd() && IsDigit(text_[position_])) {
            scale /= 10;
            ticks += (text_[position_] - '0') * scale;
            ++position_;
            ++digits;
        }
        // A dot with no digit after it is an error, not a fraction of zero.
        failed_ = failed_ || digits == 0;
        return ticks;
    }

    // Requiring the end of the text is what rejects trailing characters such as a "Z" suffix.
    bool Succeeded() const { return !failed_ && AtEnd(); }

  private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    bool AtEnd() const { return position_ >= text_.size(); }

    int NextDigit() {
        if (AtEnd() || !IsDigit(text_[position_])) {
            failed_ = true;
            return 0;
        }
        return text_[position_++] - '0';
    }

    std::string_view text_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!ValidComponents(year, month, day, hour, minute, second)) {
        log::Error("invalid date-time {:04}-{:02}-{:02} {:02}:{:02}:{:02}; using 0001-01-01T00:00:00", year,
                   month, day, hour, minute, second);
        // ticks_ keeps its initial 0, which is MinValue.
        return;
    }
    ticks_ = TicksFromComponents(year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::FromComponents(int year, int month, int day, int hour, int minute,
                                                 int second) {
    if (!ValidComponents(year, month, day, hour, minute, second)) {
        return std::nullopt;
    }
    return FromTicks(TicksFromComponents(year, month, day, hour, minute, second));
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDaysInMonth[month - 1];
}

int DateTime::Year() const {
    return CivilFromDays(ticks_ / TimeSpan::kTicksPerDay).year;
}

int DateTime::Month() const {
    return CivilFromDays(ticks_ / TimeSpan::kTicksPerDay).month;
}

int DateTime::Day() const {
    return CivilFromDays(ticks_ / TimeSpan::kTicksPerDay).day;
}

// The enumeration starts at Sunday = 0, so day 0 must map to 1.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const std::int64_t days = ticks_ / TimeSpan::kTicksPerDay;
    // Subtracts 1 January of the same year and counts from 1: 2024-03-01 gives 31 + 29 + 1 = 61.
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1) + 1);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t sum = 0;
    // FromTicks can clamp only a sum that fits in 64 bits. When the addition itself overflows, the
    // sign of the addend tells which limit was passed.
    if (__builtin_add_overflow(ticks_, ticks, &sum)) {
        return ticks > 0 ? MaxValue() : MinValue();
    }
    return FromTicks(sum);
}

std::string DateTime::ToIsoString() const {
    const CivilDate date = CivilFromDays(ticks_ / TimeSpan::kTicksPerDay);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", date.year, date.month, date.day, Hour(),
                       Minute(), Second());
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    IsoReader reader(text);
    const int year = reader.Digits(4);
    reader.Separator("-");
    const int month = reader.Digits(2);
    reader.Separator("-");
    const int day = reader.Digits(2);
    reader.Separator("T ");
    const int hour = reader.Digits(2);
    reader.Separator(":");
    const int minute = reader.Digits(2);
    reader.Separator(":");
    const int second = reader.Digits(2);
    const std::int64_t fraction = reader.FractionTicks();
    // The reads above run to the end even after a failure, so this one check must come before any
    // of their values is used. It covers only the shape of the text: "2026-02-30T10:00:00" passes
    // here and is refused by FromComponents.
    if (!reader.Succeeded()) {
        return std::nullopt;
    }
    const auto whole = FromComponents(year, month, day, hour, minute, second);
    if (!whole) {
        return std::nullopt;
    }
    // The fraction is at most 9,999,999 ticks, so it cannot carry into the next second or past
    // MaxValue.
    return whole->AddTicks(fraction);
}

// Prints all seven fraction digits, zero padded, so times one tick apart look different and
// ParseIso reads back the same value.
std::ostream& operator<<(std::ostream& out, DateTime time) {
    return out << time.ToIsoString() << fmt::format(".{:07}", time.Ticks() % TimeSpan::kTicksPerSecond);
}

}  // namespace engine
