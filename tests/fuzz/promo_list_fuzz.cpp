// libFuzzer target: a downloaded body (any bytes a server sends, up to the list's cap) read as the list of
// promoted games. Reading must never crash, hang or throw; a list it accepts keeps every text within the
// lengths a panel shows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/ads/promo_list_reader.h"

namespace {

std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (const char each : text) {
        count += (static_cast<unsigned char>(each) & 0xc0) != 0x80 ? 1 : 0;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const std::optional<sarvoli::TandryProduct> list = sarvoli::ReadTandryProduct(body);
    if (!list) {
        return 0;
    }
    for (const sarvoli::gamePromoData& game : list->listProd) {
        if (Characters(game.gameTitle) > sarvoli::kMaxPromoTitleCharacters ||
            Characters(game.description) > sarvoli::kMaxPromoDescriptionCharacters) {
            std::abort();
        }
    }
    return 0;
}
