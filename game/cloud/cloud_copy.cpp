/*
 * Decides whether a cloud saved game can be used, and puts the reason in words when it cannot. The
 * version's played time and an empty download are checked before the costlier decoding, and the
 * first failure ends the judgement.
 */
#include "game/cloud/cloud_copy.h"

#include <fmt/format.h>

#include "game/core/save_codec.h"

namespace sarvoli {

namespace {

// The items a player pays money for: owning one of them is progress, owning a free one is not.
std::vector<std::string> SoldForMoney(const std::vector<Toppings>& catalogue) {
    std::vector<std::string> names;
    for (const Toppings& item : catalogue) {
        if (item.UnlockPrice() > 0) {
            names.emplace_back(item.Name());
        }
    }
    return names;
}

}  // namespace

std::optional<std::string> PlayedTimeProblem(double seconds) {
    if (PlausiblePlayedTime(seconds)) {
        return std::nullopt;
    }
    return fmt::format("its played time {} s is not a real one", seconds);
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
    // The record carries its own played time, which may be unusable even when the version's passed
    // the first check.
    if (std::optional<std::string> problem = PlayedTimeProblem(decoded.record->totalTimePlayed)) {
        return {std::nullopt, "in its record, " + *problem};
    }
    if (!HoldsProgress(*decoded.record, SoldForMoney(catalogue))) {
        return {std::nullopt, "the record holds no progress"};
    }
    // Values that fell back to defaults do not spoil the copy; they are only counted, for the
    // caller to log.
    return {std::move(decoded.record), {}, decoded.skipped.size()};
}

}  // namespace sarvoli
