#pragma once

#include <optional>
#include <string_view>

namespace sarvoli {

// The items the stall sells. An item's name string is its enumerator name, spelled exactly: it keys the
// catalogue, the stock maps of the counter, the timer keys and the maps of the save record.
enum class Topping {
    Mirot = 0,  // the dish itself, the base that goes into a bowl before any topping
    Kerupuk = 1,
    Cakwe = 2,
    Emping = 3,
    Tongcai = 4,
    Ayam = 5,
    Kacang = 6,
    Cabe = 7,
    Kecap = 8,
    Tea = 9,           // drink
    OrangeJuice = 10,  // drink
    Mangkok = 11,      // the bowl; its name is the timer key of the bowl-set upgrade
};

inline constexpr int kToppingCount = 12;

// "Kerupuk" for Topping::Kerupuk; letter case follows the enumerator.
std::string_view ToppingName(Topping item);
// The item whose name is exactly `name` (case-sensitive), or nullopt.
std::optional<Topping> ToppingFromName(std::string_view name);

}  // namespace sarvoli
