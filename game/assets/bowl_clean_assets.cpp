/*
 * Turns the text of bowl.json into a BowlCleanAssets. LoadBowlCleanAssets reads the file and
 * passes its text to ParseBowlCleanAssets, which has ReadBowlCleanAssets fill a struct that starts
 * with its defaults. The helpers share one JsonFieldReader that collects the problems, so a bad
 * field does not stop the later ones from being checked. A struct that kept some defaults because
 * of a bad field is dropped by ParseAssetDocument and does not reach the caller.
 */
#include "game/assets/bowl_clean_assets.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/json_reader.h"
#include "game/assets/json_field_reader.h"

namespace sarvoli {

namespace {

using json = nlohmann::json;

// The bowls come from beyond the screen's edges, but not from so far that a slide would be a blur.
constexpr float kReach = 20;
constexpr std::string_view kPlaceholder = "{N}";

std::optional<engine::Vec2> Point(const json& root, std::string_view key, JsonFieldReader& reader) {
    const json* value = reader.Member(root, "", key);
    if (value == nullptr) {
        return std::nullopt;
    }
    // The type is tested first because get<double>() throws on a value that is not a number, and
    // loading must not throw.
    const auto near = [](const json& number) {
        return number.is_number() && std::isfinite(number.get<double>()) &&
               std::abs(number.get<double>()) <= kReach;
    };
    // The size is tested before the elements, since indexing a const array past its end is
    // undefined. [-9, -0.3] passes, [21, 0] is reported because 21 > 20.
    if (!value->is_array() || value->size() != 2 || !near((*value)[0]) || !near((*value)[1])) {
        reader.Fail(key, fmt::format("is {}, needs [x, y] metres within {} of the centre",
                                     engine::JsonStart(*value), kReach));
        return std::nullopt;
    }
    return engine::Vec2{(*value)[0].get<float>(), (*value)[1].get<float>()};
}

void ReadSeconds(const json& root, std::string_view key, float& seconds, JsonFieldReader& reader) {
    if (const auto value = reader.NumberAbove(root, "", key, 0)) {
        seconds = static_cast<float>(*value);
    }
}

void ReadPoints(const json& root, BowlCleanAssets& assets, JsonFieldReader& reader) {
    const auto in = Point(root, "inPos", reader);
    const auto middle = Point(root, "middle", reader);
    const auto out = Point(root, "outPos", reader);
    // The three points are taken together or not at all, after each has been read, so several bad
    // points are reported in one run.
    if (in && middle && out) {
        assets.inPos = *in;
        assets.middle = *middle;
        assets.outPos = *out;
    }
}

void ReadTexts(const json& root, BowlCleanAssets& assets, JsonFieldReader& reader) {
    const auto read = [&](std::string_view key, LocalizedText& text) {
        if (auto value = reader.Localized(root, "", key)) {
            text = std::move(*value);
        }
    };
    read("title", assets.title);
    read("hint", assets.hint);
    read("banner", assets.banner);
    read("resultMsg", assets.resultMsg);
    read("message", assets.message);
    for (std::size_t k = 0; k < assets.resultMsg.size(); ++k) {
        const std::string& text = assets.resultMsg[k];
        // An empty text is skipped here; any other must contain the placeholder, so "{N} bowls"
        // passes and "Well done" is reported under its own index.
        if (!text.empty() && text.find(kPlaceholder) == std::string::npos) {
            reader.Fail(JsonFieldReader::Index("resultMsg", k),
                        fmt::format("is {}, needs {} for the number of bowls cleaned",
                                    engine::JsonStart(json(text)), kPlaceholder));
        }
    }
}

BowlCleanAssets ReadBowlCleanAssets(const json& root, JsonFieldReader& reader) {
    BowlCleanAssets assets;
    if (const auto minutes = reader.NumberAbove(root, "", "minutes", 0)) {
        assets.minutes = *minutes;
    }
    ReadSeconds(root, "inDur", assets.inDur, reader);
    ReadSeconds(root, "outDur", assets.outDur, reader);
    ReadPoints(root, assets, reader);
    if (const auto rate = reader.NumberAbove(root, "", "bubbleRate", 0)) {
        assets.bubbleRate = static_cast<float>(*rate);
    }
    ReadTexts(root, assets, reader);
    return assets;
}

}  // namespace

AssetResult<BowlCleanAssets> ParseBowlCleanAssets(std::string_view document, const std::string& file) {
    return ParseAssetDocument<BowlCleanAssets>(document, file, &ReadBowlCleanAssets);
}

AssetResult<BowlCleanAssets> LoadBowlCleanAssets(const std::filesystem::path& folder) {
    return LoadAssetFile(folder, "bowl.json", &ParseBowlCleanAssets);
}

}  // namespace sarvoli
