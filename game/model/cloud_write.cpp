/*
 * Decides whether a local save may replace the cloud copy, and whether a record holds anything
 * worth keeping. ChooseCloudWrite judges by played time alone; when it answers ReadFirst,
 * CloudWriteAfterReading settles the matter from the result of that read.
 */
#include "game/model/cloud_write.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace sarvoli {
namespace {

bool AnyAboveZero(const std::map<std::string, int>& values) {
    return std::ranges::any_of(values, [](const auto& entry) { return entry.second > 0; });
}

bool BoughtAnItem(const SavedData& record, std::span<const std::string> soldForMoney) {
    return std::ranges::any_of(soldForMoney, [&record](const std::string& name) {
        const auto owned = record.toppings.find(name);
        // An entry stored as false counts as not bought.
        return owned != record.toppings.end() && owned->second;
    });
}

}  // namespace

bool PlausiblePlayedTime(double seconds) {
    return std::isfinite(seconds) && seconds >= 0 && seconds <= kMaxPlayedSeconds;
}

bool HoldsProgress(const SavedData& record, std::span<const std::string> soldForMoney) {
    // Level and bowl are compared with 1, not 0, so a record with 1 in both does not count as
    // progress through them.
    return record.levelFinished > 1 || AnyAboveZero(record.starsAchieved) ||
           BoughtAnItem(record, soldForMoney) || AnyAboveZero(record.currentAmountLevel) ||
           AnyAboveZero(record.currentRefillTimeLevel) || record.maxBowl > 1 || !record.nextBuyTimer.empty();
}

CloudWrite ChooseCloudWrite(const CloudVersion& cloud, double localPlayedSeconds) {
    if (!cloud.written) {
        return CloudWrite::Write;
    }
    // This has to come before the comparison: a damaged time of -5 would otherwise pass as older
    // than the local save.
    if (!PlausiblePlayedTime(cloud.playedSeconds)) {
        return CloudWrite::WriteOverDamaged;
    }
    // Equal times write: 300 against a local 300 gives Write, 301 gives ReadFirst.
    if (cloud.playedSeconds <= localPlayedSeconds) {
        return CloudWrite::Write;
    }
    return CloudWrite::ReadFirst;
}

CloudWrite CloudWriteAfterReading(CloudCopyRead read) {
    switch (read) {
        // A failed read proves nothing about the copy, so it is kept just like a usable one.
        case CloudCopyRead::Failed:
        case CloudCopyRead::Usable:
            return CloudWrite::Keep;
        case CloudCopyRead::Damaged:
            return CloudWrite::WriteOverDamaged;
    }
    return CloudWrite::Keep;
}

}  // namespace sarvoli
