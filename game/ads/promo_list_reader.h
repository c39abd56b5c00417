#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "game/ads/tandry_product.h"

namespace sarvoli {

// The longest texts a panel shows, in characters; longer ones are cut (at a character boundary) so that
// a hostile list cannot make laying out a panel's text take longer than a frame.
inline constexpr std::size_t kMaxPromoTitleCharacters = 60;
inline constexpr std::size_t kMaxPromoDescriptionCharacters = 240;

// Reads a downloaded list document: a JSON object whose "listProd" is an array of objects with the
// string members "imageLink", "storeLink", "packageId", "gameTitle", "description" and the boolean
// "show". A member an entry lacks keeps its empty default; other members are ignored. An entry that is
// not such an object (a member of the wrong kind) is left out, and so is a later entry of a package
// already listed, so that each game is shown and paid for once; the other games stay. Control characters
// are dropped from titles and descriptions. Anything else (not JSON, not an object, no "listProd" array)
// is not a list: nullopt. Never throws.
std::optional<TandryProduct> ReadTandryProduct(std::string_view text);

}  // namespace sarvoli
