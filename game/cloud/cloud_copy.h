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

// Whether a record holds anything a player made: a level finished, a star, an item bought (one whose
// unlock price in `catalogue` is above 0), an upgrade or a bowl set, or a purchase still running. A
// record without any of it (an empty map decodes to one) would only take the player's own progress away.
bool HoldsProgress(const SavedData& record, const std::vector<Toppings>& catalogue);

// A version of the cloud saved game as the game judges it before comparing, offering or applying it.
struct CloudCopy {
    std::optional<SavedData> record;  // the record when the copy is usable
    std::string problem;              // why it is damaged, for the log
    std::size_t skippedValues = 0;    // values of a usable record that fell back to their defaults
};

// A usable copy decodes, its played time (the version's and the record's own) is plausible, and it holds
// progress; any other copy is damaged and is replaced at the next save point.
CloudCopy JudgeCloudCopy(double playedSeconds, std::span<const std::uint8_t> bytes,
                         const std::vector<Toppings>& catalogue);

}  // namespace sarvoli
