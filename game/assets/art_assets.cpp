/*
 * Reads the art document into tables of ids and makes sprites from them. LoadArtAssets hands
 * ParseArtAssets to the file loader, and that in turn hands ReadArtAssets to the document parser.
 * Bad entries are reported to the shared JsonFieldReader.
 */
#include "game/assets/art_assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"
#include "game/assets/json_field_reader.h"

namespace sarvoli {

namespace {

using json = nlohmann::json;

// An art id is a file name in every picture set: lower-case letters, digits and dashes.
bool IsArtId(const std::string& id) {
    // Written as plain ranges, so the locale has no say: "item-tea" passes, while "Item_Tea" fails
    // on the capitals and the underscore.
    return !id.empty() && id.size() <= 64 && std::ranges::all_of(id, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

void ReadTable(const json& root, std::string_view key, ArtAssets::Table& into, JsonFieldReader& reader) {
    const json* table = reader.Object(root, "", key);
    if (!table) {
        return;
    }
    for (const auto& [name, value] : table->items()) {
        const std::string path = JsonFieldReader::Join(key, name);
        if (!value.is_string() || !IsArtId(value.get<std::string>())) {
            reader.Fail(path, fmt::format("is {}, needs an art id like \"item-kerupuk\" (a-z, 0-9 and -)",
                                          engine::JsonStart(value)));
            // A bad entry is reported and left out, and the rest of the table is still checked.
            continue;
        }
        into.emplace(name, value.get<std::string>());
    }
}

ArtAssets ReadArtAssets(const json& root, JsonFieldReader& reader) {
    ArtAssets assets;
    ReadTable(root, "items", assets.items, reader);
    ReadTable(root, "stall", assets.stall, reader);
    ReadTable(root, "streets", assets.streets, reader);
    ReadTable(root, "title", assets.title, reader);
    return assets;
}

}  // namespace

engine::Sprite ArtAssets::Find(const Table& table, std::string_view key) {
    // The table's std::less<> lets this search with the string_view directly, without building a
    // string.
    const auto found = table.find(key);
    return found == table.end() ? nullptr : engine::MakeArtSprite(found->second);
}

AssetResult<ArtAssets> ParseArtAssets(std::string_view document, const std::string& file) {
    return ParseAssetDocument<ArtAssets>(document, file, &ReadArtAssets);
}

AssetResult<ArtAssets> LoadArtAssets(const std::filesystem::path& folder) {
    return LoadAssetFile(folder, "art.json", &ParseArtAssets);
}

}  // namespace sarvoli
