#include "game/assets/level_list_assets.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/json_reader.h"
#include "game/assets/json_field_reader.h"

namespace sarvoli {
namespace {

using json = nlohmann::json;

constexpr std::int64_t kMaxLevels = 1000;

bool IsNumberFrom(const json& value, double min) {
    return value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= min;
}

// `size` numbers, none below `min`.
std::optional<std::vector<float>> ReadNumbers(const json& root, std::string_view key, std::size_t size,
                                              double min, JsonFieldReader& reader) {
    const json* list = reader.Array(root, "", key);
    if (!list) {
        return std::nullopt;
    }
    bool good = list->size() == size;
    for (const json& value : *list) {
        good = good && IsNumberFrom(value, min);
    }
    if (!good) {
        reader.Fail(
            key, fmt::format("is {}, needs {} numbers of at least {}", engine::JsonStart(*list), size, min));
        return std::nullopt;
    }
    std::vector<float> numbers;
    for (const json& value : *list) {
        numbers.push_back(value.get<float>());
    }
    return numbers;
}

// Key points [time, value] in rising time, values from 0 to 1.
std::optional<DifficultyCurve> ReadCurve(const json& root, JsonFieldReader& reader) {
    const json* keys = reader.Array(root, "", "difficulty");
    if (!keys) {
        return std::nullopt;
    }
    std::vector<DifficultyCurve::Key> points;
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const json& key = (*keys)[i];
        const bool pair = key.is_array() && key.size() == 2 && IsNumberFrom(key[0], 0) &&
                          IsNumberFrom(key[1], 0) && key[1].get<double>() <= 1;
        if (!pair || (!points.empty() && key[0].get<float>() <= points.back().time)) {
            reader.Fail(JsonFieldReader::Index("difficulty", i),
                        fmt::format("is {}, needs [time, value] with time rising and 0 <= value <= 1",
                                    engine::JsonStart(key)));
            return std::nullopt;
        }
        points.push_back({key[0].get<float>(), key[1].get<float>()});
    }
    if (points.empty()) {
        reader.Fail("difficulty", "is empty, needs at least one key point");
        return std::nullopt;
    }
    return DifficultyCurve(std::move(points));
}

std::vector<std::string> ReadKindNames(const json& root, JsonFieldReader& reader) {
    std::vector<std::string> names;
    const json* kinds = reader.Array(root, "", "customerKinds");
    if (!kinds) {
        return names;
    }
    for (std::size_t i = 0; i < kinds->size(); ++i) {
        if (!(*kinds)[i].is_string() || (*kinds)[i].get<std::string>().empty()) {
            reader.Fail(
                JsonFieldReader::Index("customerKinds", i),
                fmt::format("is {}, needs the name of a customer kind", engine::JsonStart((*kinds)[i])));
            continue;
        }
        names.push_back((*kinds)[i].get<std::string>());
    }
    if (kinds->empty()) {
        reader.Fail("customerKinds", "is empty, needs at least one customer kind");
    }
    return names;
}

std::vector<LevelButtonLook> ReadLooks(const json& root, JsonFieldReader& reader) {
    std::vector<LevelButtonLook> looks;
    const json* list = reader.Array(root, "", "looks");
    if (!list) {
        return looks;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string path = JsonFieldReader::Index("looks", i);
        const json& record = (*list)[i];
        if (!record.is_object()) {
            reader.Fail(path, fmt::format("is {}, needs an object", engine::JsonStart(record)));
            continue;
        }
        const auto name = reader.Text(record, path, "name");
        const auto colourText = reader.Text(record, path, "colour");
        const auto picture = reader.Text(record, path, "picture");
        const std::optional<engine::Color> colour =
            colourText ? engine::Color::FromHex(*colourText) : std::nullopt;
        if (colourText && !colour) {
            reader.Fail(
                JsonFieldReader::Join(path, "colour"),
                fmt::format("is {}, needs a colour like \"#3F7FBF\"", JsonFieldReader::Quote(*colourText)));
        }
        if (name && colour && picture) {
            looks.push_back({*name, *colour, *picture});
        }
    }
    if (list->empty()) {
        reader.Fail("looks", "is empty, needs at least one look");
    }
    return looks;
}

std::optional<LevelListAssets> ReadLevelListAssets(const json& root, JsonFieldReader& reader) {
    LevelListAssets assets;
    const auto total = reader.Int(root, "", "totalLevel", 1, kMaxLevels);
    const auto maxLevel = reader.NumberAbove(root, "", "maxLevel", 0);
    const auto maxMinutes = reader.NumberAbove(root, "", "maxMinutes", 0);
    const auto turnover = ReadNumbers(root, "maxTurnover", 3, 1, reader);
    const auto delay = ReadNumbers(root, "maxDelay", 2, 0, reader);
    const auto emit = ReadNumbers(root, "emitTimer", 2, 0, reader);
    const auto curve = ReadCurve(root, reader);
    assets.customerKinds = ReadKindNames(root, reader);
    assets.looks = ReadLooks(root, reader);
    if (!total || !maxLevel || !maxMinutes || !turnover || !delay || !emit || !curve) {
        return std::nullopt;
    }
    assets.totalLevel = *total;
    assets.maxLevel = static_cast<float>(*maxLevel);
    assets.maxMinutes = static_cast<float>(*maxMinutes);
    std::copy(turnover->begin(), turnover->end(), assets.maxTurnover.begin());
    assets.maxDelay = *delay;
    assets.emitTimer = *emit;
    assets.difficulty = *curve;
    return assets;
}

}  // namespace

AssetResult<LevelListAssets> ParseLevelListAssets(std::string_view document, const std::string& file) {
    return ParseAssetDocument<LevelListAssets>(document, file, &ReadLevelListAssets);
}

AssetResult<LevelListAssets> LoadLevelListAssets(const std::filesystem::path& folder) {
    return LoadAssetFile(folder, "levels.json", &ParseLevelListAssets);
}

}  // namespace sarvoli
