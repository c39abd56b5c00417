#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "game/assets/asset_loader.h"

namespace sarvoli {

// Which drawn picture each part of the scenes shows, as assets/art.json names them: art ids, the names of
// the SVG files in assets/art (docs/look.md).
struct ArtAssets {
    using Table = std::map<std::string, std::string, std::less<>>;

    Table items;    // by item: "Mirot" (the filled bowl), "Kerupuk", ..., "Tea", "OrangeJuice"
    Table stall;    // the stall and its counter: "board", "stand", "trash", "awning", ...
    Table streets;  // the street behind the stall by time of day: "Day", "Noon", "Night"
    Table title;    // the title and menu screens: "stall", "awning"

    // The picture `key` of `table` names; nullptr when it names none.
    static engine::Sprite Find(const Table& table, std::string_view key);
};

// art.json of `folder`; the errors name the file, the field and the value.
AssetResult<ArtAssets> LoadArtAssets(const std::filesystem::path& folder);
AssetResult<ArtAssets> ParseArtAssets(std::string_view document, const std::string& file);

}  // namespace sarvoli
