#include "game/cloud/cloud_copy.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/core/save_codec.h"

namespace sarvoli {

namespace {

bool AnyAboveZero(const std::map<std::string, int>& values) {
    return std::ranges::any_of(values, [](const auto& entry) { return entry.second > 0; });
}

bool BoughtAnItem(const SavedData& record, const std::vector<Toppings>& catalogue) {
    return std::ranges::any_of(catalogue, [&record](const Toppings& item) {
        const auto owned = record.toppings.find(std::string(item.Name()));
        return item.UnlockPrice() > 0 && owned != record.toppings.end() && owned->second;
    });
}

}  // namespace

std::optional<std::string> PlayedTimeProblem(double seconds) {
    if (PlausiblePlayedTime(seconds)) {
        return std::nullopt;
    }
    return fmt::format("its played time {} s is not a real one", seconds);
}

bool HoldsProgress(const SavedData& record, const std::vector<Toppings>& catalogue) {
    return record.levelFinished > 1 || AnyAboveZero(record.starsAchieved) ||
           BoughtAnItem(record, catalogue) || AnyAboveZero(record.currentAmountLevel) ||
           AnyAboveZero(record.currentRefillTimeLevel) || record.maxBowl > 1 || !record.nextBuyTimer.empty();
}

CloudCopy JudgeCloudCopy(double playedSeconds, std::span<const std::uint8_t> bytes,
                         const std::vector<Toppings>& catalogue) {
    if (std::optional<std::string> problem = PlayedTimeProblem(playedSeconds)) {
        return {std::nullopt, std::move(*problem)};
    }
    if (bytes.empty()) {
        return {std::nullopt, "the saved game holds no bytes"};
    }
    SaveDecodeResult decoded = DecodeSavedData(bytes);
    if (!decoded.record) {
        return {std::nullopt, "not a save record: " + decoded.error};
    }
    if (std::optional<std::string> problem = PlayedTimeProblem(decoded.record->totalTimePlayed)) {
        return {std::nullopt, "in its record, " + *problem};
    }
    if (!HoldsProgress(*decoded.record, catalogue)) {
        return {std::nullopt, "the record holds no progress"};
    }
    return {std::move(decoded.record), {}, decoded.skipped.size()};
}

}  // namespace sarvoli
