/*
 * Turns fractional units into whole ticks, does saturating tick arithmetic and prints spans.
 * Floating-point input and scaling pass through RoundToTicks, while sums and differences use
 * overflow-checked integer addition and subtraction; both routes end at the int64 limits instead
 * of wrapping. ToString works on an unsigned magnitude with one leading sign, whereas
 * FormatCountdown uses the signed components, so its parts carry their own signs.
 */
#include "engine/core/time_span.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>

namespace engine {
namespace {

// 2^63 as a double; every double at or above it is out of the int64 range.
constexpr double kTickLimit = 9223372036854775808.0;

std::int64_t RoundToTicks(double ticks) {
    if (std::isnan(ticks)) {
        return 0;
    }
    const double rounded = std::round(ticks);
    // The range tests must precede the cast, because converting an out-of-range double to int64 is
    // undefined. The lower test is strict since -2^63 itself fits, while +2^63 does not.
    if (rounded >= kTickLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (rounded < -kTickLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(rounded);
}

// .NET's D2: at least two digits, the minus sign in front of them.
std::string TwoDigits(int value) {
    return value < 0 ? fmt::format("-{:02}", -value) : fmt::format("{:02}", value);
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return TimeSpan(RoundToTicks(days * kTicksPerDay));
}
TimeSpan TimeSpan::FromHours(double hours) {
    return TimeSpan(RoundToTicks(hours * kTicksPerHour));
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return TimeSpan(RoundToTicks(minutes * kTicksPerMinute));
}
// 1.5 s becomes 15,000,000 ticks.
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(RoundToTicks(seconds * kTicksPerSecond));
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return TimeSpan(RoundToTicks(milliseconds * kTicksPerMillisecond));
}

std::string TimeSpan::ToString() const {
    const bool negative = ticks_ < 0;
    // Negating MinValue overflows; its magnitude fits in an unsigned count.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t days = magnitude / kTicksPerDay;
    const std::uint64_t hours = magnitude / kTicksPerHour % 24;
    const std::uint64_t minutes = magnitude / kTicksPerMinute % 60;
    const std::uint64_t seconds = magnitude / kTicksPerSecond % 60;
    // The remainder is in ticks, so seven digits show it exactly: 1.5 s leaves 5,000,000 and
    // prints "00:00:01.5000000".
    const std::uint64_t fraction = magnitude % kTicksPerSecond;
    std::string text = negative ? "-" : "";
    if (days > 0) {
        text += fmt::format("{}.", days);
    }
    text += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    if (fraction > 0) {
        text += fmt::format(".{:07}", fraction);
    }
    return text;
}

TimeSpan TimeSpan::operator-() const {
    // MinValue has no positive counterpart, so negating it twice gives MinValue plus one tick, not
    // MinValue.
    return ticks_ == std::numeric_limits<std::int64_t>::min() ? MaxValue : TimeSpan(-ticks_);
}

TimeSpan& TimeSpan::operator+=(TimeSpan other) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) {
        // A sum can overflow only when both operands have the same sign, so the sign of `other`
        // tells which limit was crossed.
        sum = other.ticks_ > 0 ? std::numeric_limits<std::int64_t>::max()
                               : std::numeric_limits<std::int64_t>::min();
    }
    ticks_ = sum;
    return *this;
}

TimeSpan& TimeSpan::operator-=(TimeSpan other) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) {
        // Here the signs must differ: taking away a negative span can only overflow upwards.
        difference = other.ticks_ < 0 ? std::numeric_limits<std::int64_t>::max()
                                      : std::numeric_limits<std::int64_t>::min();
    }
    ticks_ = difference;
    return *this;
}

TimeSpan operator*(TimeSpan span, double factor) {
    // A double holds whole ticks exactly up to 2^53, about 28 years; longer spans may lose single
    // ticks even with a factor of 1.
    return TimeSpan(RoundToTicks(static_cast<double>(span.ticks_) * factor));
}

std::string FormatCountdown(TimeSpan span) {
    // Hours() would wrap at 24 and show 26 hours as 2. The division truncates, so -30 minutes
    // gives 0 and takes the minutes form.
    const std::int64_t hours = span.Ticks() / TimeSpan::kTicksPerHour;
    if (hours != 0) {
        return fmt::format("{}h {}m", hours, TwoDigits(span.Minutes()));
    }
    return fmt::format("{}m : {}s", TwoDigits(span.Minutes()), TwoDigits(span.Seconds()));
}

std::ostream& operator<<(std::ostream& out, TimeSpan span) {
    return out << span.ToString();
}

}  // namespace engine
