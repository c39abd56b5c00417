/*
 * Turns the downloaded text into game records with two degrees of strictness: a document of the
 * wrong shape gives no list, while a bad entry costs only itself. ReadTandryProduct walks the
 * array, ReadGame checks one entry member by member, and the text helpers then clean and cut its
 * title and description. Cleaning comes first, so dropped characters do not use up the length
 * limit.
 */
#include "game/ads/promo_list_reader.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/json_reader.h"

namespace sarvoli {
namespace {

using json = nlohmann::json;

// The first `characters` characters of a valid UTF-8 text (the JSON reader refuses invalid UTF-8).
std::string Shortened(std::string text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
        const bool startsCharacter = (static_cast<unsigned char>(text[at]) & 0xc0) != 0x80;
        // The cut falls on the first byte of the character after the last one kept. With a limit
        // of 2, "aéb" is cut at byte 3, where b starts, so the two bytes of é stay together.
        if (startsCharacter && seen++ == characters) {
            text.resize(at);
            break;
        }
    }
    return text;
}

// Control characters (C0, DEL and C1) would move or garble a panel's text; they are dropped. The text is
// valid UTF-8, so a C1 character is always the two bytes 0xc2 0x80..0x9f.
std::string WithoutControlCharacters(std::string text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // The mask accepts second bytes 0x80 to 0x9f only, so a no-break space (0xc2 0xa0) is
        // kept.
        const bool c1 =
            byte == 0xc2 && at + 1 < text.size() && (static_cast<unsigned char>(text[at + 1]) & 0xe0) == 0x80;
        if (c1) {
            ++at;
        } else if (byte >= 0x20 && byte != 0x7f) {
            kept.push_back(text[at]);
        }
    }
    return kept;
}

// False means a member of the wrong kind, which rejects the whole entry; a JSON null counts as
// one. A missing member is fine and leaves `field` untouched.
bool ReadText(const json& entry, const char* name, std::string& field) {
    const auto member = entry.find(name);
    if (member == entry.end()) {
        return true;
    }
    if (!member->is_string()) {
        return false;
    }
    field = member->get<std::string>();
    return true;
}

bool ReadShow(const json& entry, bool& field) {
    const auto member = entry.find("show");
    if (member == entry.end()) {
        return true;
    }
    if (!member->is_boolean()) {
        return false;
    }
    field = member->get<bool>();
    return true;
}

std::optional<gamePromoData> ReadGame(const json& entry) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    gamePromoData game;
    if (!ReadText(entry, "imageLink", game.imageLink) || !ReadText(entry, "storeLink", game.storeLink) ||
        !ReadText(entry, "packageId", game.packageId) || !ReadText(entry, "gameTitle", game.gameTitle) ||
        !ReadText(entry, "description", game.description) || !ReadShow(entry, game.show)) {
        return std::nullopt;
    }
    game.gameTitle = Shortened(WithoutControlCharacters(std::move(game.gameTitle)), kMaxPromoTitleCharacters);
    game.description =
        Shortened(WithoutControlCharacters(std::move(game.description)), kMaxPromoDescriptionCharacters);
    return game;
}

}  // namespace

std::optional<TandryProduct> ReadTandryProduct(std::string_view text) {
    // Reading never throws; the guard keeps it so should a later reader change.
    try {
        const engine::JsonReadResult read = engine::ReadJson(text);
        if (!read.Ok() || !read.document->is_object()) {
            return std::nullopt;
        }
        const auto list = read.document->find("listProd");
        if (list == read.document->end() || !list->is_array()) {
            return std::nullopt;
        }
        TandryProduct product;
        std::set<std::string> packages;
        for (const json& entry : *list) {
            std::optional<gamePromoData> game = ReadGame(entry);
            // The entry is tested first, so a rejected one does not claim its package name.
            // Entries without a packageId share the empty name, and just the first of them is
            // kept.
            if (game && packages.insert(game->packageId).second) {
                product.listProd.push_back(std::move(*game));
            }
        }
        return product;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace sarvoli
