#pragma once

#include <string>
#include <vector>

namespace sarvoli {

// One promoted game of the downloaded list.
struct gamePromoData {
    std::string imageLink;  // the game's picture
    std::string storeLink;  // opened by the download button
    std::string packageId;  // the game's package name
    std::string gameTitle;
    std::string description;
    bool show = false;  // carried along; the panel does not look at it
};

// The downloaded list of the maker's other games.
struct TandryProduct {
    std::vector<gamePromoData> listProd;
};

}  // namespace sarvoli
