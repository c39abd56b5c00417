/*
 * Reads levels.json into LevelListAssets and works out the values of a single level from it.
 * ReadLevelListAssets goes through the root field by field and shares one JsonFieldReader with its
 * helpers, where the messages gather. Single values come back as optionals, while the lists of
 * kinds, looks and levels come back with their bad entries left out, so for these the messages
 * alone tell of a failure. LevelValuesOf is for finished assets: it starts from the automatic
 * values and lets a listed level replace some of them.
 */
#include "game/assets/level_list_assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/json_reader.h"
#include "game/assets/json_field_reader.h"

namespace sarvoli {
namespace {

using json = nlohmann::json;

constexpr std::int64_t kMaxLevels = 1000;

// `min` itself is allowed, unlike the limit in JsonFieldReader::NumberAbove.
bool IsNumberFrom(const json& value, double min) {
    return value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= min;
}

// `size` numbers, none below `min`, in the member `key` of the object at `path`.
std::optional<std::vector<float>> ReadNumbersAt(const json& object, std::string_view path,
                                                std::string_view key, std::size_t size, double min,
                                                JsonFieldReader& reader) {
    const json* list = reader.Array(object, path, key);
    if (!list) {
        return std::nullopt;
    }
    // Length and entries end in one flag, so a bad list gives one message that shows its start,
    // not one for each entry. With `size` 3 and `min` 1, [1, 5, 9] passes, while [0, 5, 9] and [1,
    // 5] fail.
    bool good = list->size() == size;
    for (const json& value : *list) {
        good = good && IsNumberFrom(value, min);
    }
    if (!good) {
        reader.Fail(JsonFieldReader::Join(path, key), fmt::format("is {}, needs {} numbers of at least {}",
                                                                  engine::JsonStart(*list), size, min));
        return std::nullopt;
    }
    std::vector<float> numbers;
    for (const json& value : *list) {
        numbers.push_back(value.get<float>());
    }
    return numbers;
}

std::optional<std::vector<float>> ReadNumbers(const json& root, std::string_view key, std::size_t size,
                                              double min, JsonFieldReader& reader) {
    return ReadNumbersAt(root, "", key, size, min, reader);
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
        // The order of the tests matters: key[0] and key[1] may be read only once the array is
        // known to hold two entries.
        const bool pair = key.is_array() && key.size() == 2 && IsNumberFrom(key[0], 0) &&
                          IsNumberFrom(key[1], 0) && key[1].get<double>() <= 1;
        // Times are compared as float, the form in which they are added below, so two that round
        // to the same float do not count as rising.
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
    // Asks the document's list, not `names`: a list with nothing but bad entries has been reported
    // above and is not called empty too.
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
        // `colour` is empty for two reasons; a missing text was reported by Text, so only one that
        // FromHex refuses is reported here.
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

std::optional<ListedLevel> ReadListedLevel(const json& record, const std::string& path,
                                           JsonFieldReader& reader) {
    if (!record.is_object()) {
        reader.Fail(path, fmt::format("is {}, needs an object", engine::JsonStart(record)));
        return std::nullopt;
    }
    // The four fields are read before any is tested, so one pass reports them together. minutes
    // and waitingFactor must be above 0, while a delay may be 0.
    const auto minutes = reader.NumberAbove(record, path, "minutes", 0);
    const auto turnover = ReadNumbersAt(record, path, "turnover", 3, 1, reader);
    const auto delay = ReadNumbersAt(record, path, "delayTimer", 2, 0, reader);
    const auto patience = reader.NumberAbove(record, path, "waitingFactor", 0);
    if (!minutes || !turnover || !delay || !patience) {
        return std::nullopt;
    }
    // Equal neighbours pass: 5, 5, 9 is accepted and 9, 5, 5 is refused.
    if (!std::ranges::is_sorted(*turnover)) {
        reader.Fail(JsonFieldReader::Join(path, "turnover"),
                    fmt::format("is {}, needs the three thresholds in rising order",
                                engine::JsonStart(record.at("turnover"))));
        return std::nullopt;
    }
    ListedLevel level;
    level.minutes = static_cast<float>(*minutes);
    // The copy does not check the room in `level.turnover`; it relies on ReadNumbersAt having
    // given exactly three numbers.
    std::ranges::copy(*turnover, level.turnover.begin());
    level.delayTimer = *delay;
    level.waitingFactor = static_cast<float>(*patience);
    return level;
}

// The optional "levels": each level's own values, at most one entry a level.
std::vector<ListedLevel> ReadListedLevels(const json& root, std::int64_t totalLevel,
                                          JsonFieldReader& reader) {
    std::vector<ListedLevel> listed;
    // Leaving "levels" out is no error. A null counts as present, so Array reports it.
    if (!root.contains("levels")) {
        return listed;
    }
    const json* list = reader.Array(root, "", "levels");
    if (!list) {
        return listed;
    }
    // With totalLevel 10, 10 entries pass and 11 are refused before any is read. Fewer will do, as
    // LevelValuesOf keeps the automatic values for unlisted levels.
    if (static_cast<std::int64_t>(list->size()) > totalLevel) {
        reader.Fail("levels",
                    fmt::format("has {} entries, needs at most totalLevel ({})", list->size(), totalLevel));
        return listed;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Position stands for the level number, so the list fits the levels only when no entry was
        // left out, that is when `reader` got no message for one.
        if (auto level = ReadListedLevel((*list)[i], JsonFieldReader::Index("levels", i), reader)) {
            listed.push_back(std::move(*level));
        }
    }
    return listed;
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
    // These three return plain lists, so their failures are not part of the test below and show
    // only in `reader`.
    assets.customerKinds = ReadKindNames(root, reader);
    assets.looks = ReadLooks(root, reader);
    // Without a readable totalLevel the limit falls back to kMaxLevels, so an ordinary list draws
    // no second message because of the other field.
    assets.listed = ReadListedLevels(root, total.value_or(kMaxLevels), reader);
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

AutoLevelValues LevelValuesOf(const LevelListAssets& levels, int level, float templateMinutes) {
    const DifficultyScales scales{levels.difficulty, levels.maxLevel, levels.maxMinutes, levels.maxTurnover,
                                  levels.maxDelay};
    // Computed for a listed level too, since anything the entry does not set keeps the automatic
    // value.
    AutoLevelValues values = AutoLevelValuesFor(level, scales, templateMinutes);
    // Levels count from 1: with 3 listed, level 3 takes listed[2], while levels 0 and 4 keep the
    // automatic values. Without the first test, level 0 would pass the second and index far
    // outside the list.
    if (level < 1 || static_cast<std::size_t>(level) > levels.listed.size()) {
        return values;
    }
    const ListedLevel& listed = levels.listed[static_cast<std::size_t>(level - 1)];
    values.minutes = listed.minutes;
    values.turnover = listed.turnover;
    values.delayTimer = listed.delayTimer;
    values.waitingFactor = listed.waitingFactor;
    return values;
}

AssetResult<LevelListAssets> ParseLevelListAssets(std::string_view document, const std::string& file) {
    return ParseAssetDocument<LevelListAssets>(document, file, &ReadLevelListAssets);
}

AssetResult<LevelListAssets> LoadLevelListAssets(const std::filesystem::path& folder) {
    return LoadAssetFile(folder, "levels.json", &ParseLevelListAssets);
}

}  // namespace sarvoli
