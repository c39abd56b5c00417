#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/core/toppings.h"
#include "game/model/cloud_write.h"
#include "game/model/saved_data.h"

namespace sarvoli {

// Why a played time is not a real one (PlausiblePlayedTime), or nothing when it is.
std::optional<std::string> PlayedTimeProblem(double seconds);

// A version of the cloud saved game as the game judges it before comparing, offering or applying it.
struct CloudCopy {
    std::optional<SavedData> record;  // the record when the copy is usable
    std::string problem;              // why it is damaged, for the log
    std::size_t skippedValues = 0;    // values of a usable record that fell back to their defaults
};

// A usable copy decodes, its played time (the version's and the record's own) is plausible, and it holds
// progress (HoldsProgress, an item counting as bought when its unlock price in `catalogue` is above 0); any
// other copy is damaged and is replaced at the next save point.
CloudCopy JudgeCloudCopy(double playedSeconds, std::span<const std::uint8_t> bytes,
                         const std::vector<Toppings>& catalogue);

}  // namespace sarvoli
