#include "engine/core/system_clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/log.h"

namespace engine {
namespace {

// The fallback when the local time zone cannot be applied.
DateTime UnixEpoch() {
    return DateTime(1970, 1, 1);
}

DateTime LocalTime(std::time_t seconds) {
    std::tm local{};
    if (!localtime_r(&seconds, &local)) {
        log::Warning("cannot convert {} to local time; using UTC", static_cast<long long>(seconds));
        return UnixEpoch().AddTicks(static_cast<std::int64_t>(seconds) * TimeSpan::kTicksPerSecond);
    }
    // A leap second (tm_sec 60) is shown as the last second of its minute.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    const auto time = DateTime::FromComponents(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                               local.tm_hour, local.tm_min, second);
    return time.value_or(UnixEpoch());
}

}  // namespace

DateTime SystemClock::Now() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    const auto fraction = std::chrono::duration_cast<Ticks>(sinceEpoch - seconds);
    return LocalTime(static_cast<std::time_t>(seconds.count())).AddTicks(fraction.count());
}

}  // namespace engine
