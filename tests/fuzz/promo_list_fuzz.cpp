// libFuzzer target: a downloaded body (any bytes a server sends, up to the list's cap) read as the list of
// promoted games. Reading must never crash, hang or throw; a list it accepts keeps every text within the
// lengths a panel shows and free of control characters, and names each package once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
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

bool HasControlCharacter(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const bool c1 =
            byte == 0xc2 && at + 1 < text.size() && (static_cast<unsigned char>(text[at + 1]) & 0xe0) == 0x80;
        if (byte < 0x20 || byte == 0x7f || c1) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const std::optional<sarvoli::TandryProduct> list = sarvoli::ReadTandryProduct(body);
    if (!list) {
        return 0;
    }
    std::set<std::string> packages;
    for (const sarvoli::gamePromoData& game : list->listProd) {
        if (Characters(game.gameTitle) > sarvoli::kMaxPromoTitleCharacters ||
            Characters(game.description) > sarvoli::kMaxPromoDescriptionCharacters ||
            HasControlCharacter(game.gameTitle) || HasControlCharacter(game.description) ||
            !packages.insert(game.packageId).second) {
            std::abort();
        }
    }
    return 0;
}
