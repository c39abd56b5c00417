#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time_span.h"

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A local date and time (no time zone) counted in ticks of 100 ns since 0001-01-01T00:00:00 of the
// proleptic Gregorian calendar, from MinValue (tick 0) to MaxValue (9999-12-31T23:59:59.9999999).
// Nothing produces a value outside that range: additions saturate at MinValue / MaxValue.
class DateTime {
  public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return FromTicks(kMaxTicks); }

    // MinValue.
    constexpr DateTime() = default;
    // For dates written in code. Components out of range (month 13, 30 February, hour 24, year 0...) are
    // a programming error: it is logged and the result is MinValue. Use FromComponents for outside input.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Years 1..9999, months 1..12, days of that month, hours 0..23, minutes and seconds 0..59.
    static std::optional<DateTime> FromComponents(int year, int month, int day, int hour = 0, int minute = 0,
                                                  int second = 0);
    // Ticks outside [0, kMaxTicks] are clamped into it.
    static constexpr DateTime FromTicks(std::int64_t ticks) {
        DateTime result;
        result.ticks_ = ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
        return result;
    }

    static bool IsLeapYear(int year);
    // 28..31, or 0 when the year or month is out of range.
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;  // 1..366
    // Midnight at the start of the same day.
    DateTime Date() const { return FromTicks(ticks_ - ticks_ % TimeSpan::kTicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }

    // All of these saturate at MinValue / MaxValue; fractional amounts are rounded to the nearest tick.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    friend DateTime operator+(DateTime time, TimeSpan span) { return time.AddTicks(span.Ticks()); }
    friend DateTime operator-(DateTime time, TimeSpan span) { return time + -span; }
    friend TimeSpan operator-(DateTime later, DateTime earlier) {
        return TimeSpan::FromTicks(later.ticks_ - earlier.ticks_);
    }
    friend constexpr auto operator<=>(DateTime, DateTime) = default;

    // "2026-12-23T10:00:00": ISO 8601 to the second, fractions of a second dropped.
    std::string ToIsoString() const;
    // Reads "YYYY-MM-DDTHH:MM:SS" (a space may replace the T) with optional fractional seconds
    // (".5", ".1234567"; digits past the seventh are truncated). No time zone suffix, no surrounding
    // spaces; nullopt for any other text or an impossible date or time.
    static std::optional<DateTime> ParseIso(std::string_view text);

  private:
    std::int64_t ticks_ = 0;
};

std::ostream& operator<<(std::ostream& out, DateTime time);

}  // namespace engine
