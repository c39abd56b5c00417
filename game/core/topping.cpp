/*
 * Converts between items and their names through one table, so both directions agree.
 */
#include "game/core/topping.h"

#include <array>

namespace sarvoli {
namespace {

// The position is the enumerator's value: Cabe is 7 and stands eighth. A new item needs its name
// at the matching place.
constexpr std::array<std::string_view, kToppingCount> kNames = {
    "Mirot",  "Kerupuk", "Cakwe", "Emping", "Tongcai",     "Ayam",
    "Kacang", "Cabe",    "Kecap", "Tea",    "OrangeJuice", "Mangkok",
};

}  // namespace

std::string_view ToppingName(Topping item) {
    // A negative value turns into a huge unsigned one, so the single comparison below rejects both
    // ends.
    const auto index = static_cast<std::size_t>(item);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<Topping> ToppingFromName(std::string_view name) {
    for (std::size_t index = 0; index < kNames.size(); ++index) {
        if (kNames[index] == name) {
            return static_cast<Topping>(index);
        }
    }
    return std::nullopt;
}

}  // namespace sarvoli
