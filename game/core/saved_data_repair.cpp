/*
 * Adjusts a decoded record in place so that the game can run on it, and returns one line of text
 * per change, or an empty list when nothing had to change. KeepPlayable pulls numbers into their
 * ranges and needs no clock, while BringFutureTimesBack shortens waits that lie too far ahead of
 * `now`. Neither relies on the other having run. ListForLog shortens such lists for a log line.
 */
#include "game/core/saved_data_repair.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string_view>

#include "game/core/localized_text.h"

namespace sarvoli {
namespace {

// Brings `value` into [min, max] and notes it when it was outside.
void Clamp(std::string_view where, int& value, int min, int max, std::vector<std::string>& changes) {
    const int clamped = std::clamp(value, min, max);
    if (clamped != value) {
        changes.push_back(fmt::format("{}: {} became {}", where, value, clamped));
        value = clamped;
    }
}

// T is deduced from the map and from both bounds, so their types must agree exactly: a float map
// needs 0.0f, not 0.
template <class T>
void ClampEntries(std::string_view field, std::map<std::string, T>& values, T min, T max,
                  std::vector<std::string>& changes) {
    for (auto& [key, value] : values) {
        const T clamped = std::clamp(value, min, max);
        if (clamped != value) {
            changes.push_back(fmt::format("{}[\"{}\"]: {} became {}", field, key, value, clamped));
            value = clamped;
        }
    }
}

// `time` is no later than `latest` afterwards.
void NoLaterThan(std::string_view where, engine::DateTime& time, engine::DateTime latest,
                 std::vector<std::string>& changes) {
    if (time > latest) {
        changes.push_back(fmt::format("{}: {} became {}", where, time.ToIsoString(), latest.ToIsoString()));
        time = latest;
    }
}

// Lists at most this many lines in one log line.
constexpr std::size_t kListedLines = 8;

constexpr int kHighestStars = 3;
constexpr int kHighestTrackLevel = 5;
constexpr int kMax = std::numeric_limits<int>::max();

}  // namespace

// Money, gems and lives stay as read, because a negative wallet is genuine. A maxBowl missing from
// the file decodes to 0 and becomes 1 here; where kMax is the upper bound, only the lower one has
// an effect.
std::vector<std::string> KeepPlayable(SavedData& record) {
    std::vector<std::string> changes;
    Clamp("lang", record.lang, kIndonesian, kEnglish, changes);
    Clamp("maxBowl", record.maxBowl, 1, kMax, changes);
    Clamp("levelFinished", record.levelFinished, 1, kMax, changes);
    ClampEntries("starsAchieved", record.starsAchieved, 0, kHighestStars, changes);
    ClampEntries("currentAmountLevel", record.currentAmountLevel, 0, kHighestTrackLevel, changes);
    ClampEntries("currentRefillTimeLevel", record.currentRefillTimeLevel, 0, kHighestTrackLevel, changes);
    ClampEntries("amounts", record.amounts, 0, kMax, changes);
    ClampEntries("refillTime", record.refillTime, 0.0f, std::numeric_limits<float>::max(), changes);
    return changes;
}

std::vector<std::string> BringFutureTimesBack(SavedData& record, engine::DateTime now, PlayerWaits waits) {
    std::vector<std::string> changes;
    // With 15 minutes between ads at 10:00, a stored 13:00 becomes 10:15, while 10:05 stays.
    NoLaterThan("nextAdTime", record.nextAdTime, now + waits.betweenAds, changes);
    NoLaterThan("nextLivesAdd", record.nextLivesAdd, now + waits.perLifeAdded, changes);
    for (auto& [key, bought] : record.lastBuyTimer) {
        if (bought <= now) {
            continue;
        }
        const auto due = record.nextBuyTimer.find(key);
        const bool hasDue = due != record.nextBuyTimer.end();
        // Taken before `bought` is overwritten, so the purchase keeps its full length: bought
        // 12:00 and due 12:30, read at 10:00, becomes 10:00 and 10:30. A due time at or before the
        // start gives zero, which completes it now.
        const engine::TimeSpan wait =
            hasDue && due->second > bought ? due->second - bought : engine::TimeSpan::Zero;
        changes.push_back(fmt::format("{}: bought {} restarts now, due in {} minutes", key,
                                      bought.ToIsoString(), wait.TotalMinutes()));
        bought = now;
        if (hasDue) {
            due->second = now + wait;
        }
    }
    return changes;
}

// Eleven lines give the first eight and "; and 3 more"; an empty list gives an empty text.
std::string ListForLog(const std::vector<std::string>& lines) {
    std::string listed;
    for (std::size_t index = 0; index < lines.size() && index < kListedLines; ++index) {
        listed += index == 0 ? "" : "; ";
        listed += lines[index];
    }
    if (lines.size() > kListedLines) {
        listed += fmt::format("; and {} more", lines.size() - kListedLines);
    }
    return listed;
}

}  // namespace sarvoli
