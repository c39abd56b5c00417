/*
 * Reads a level's own values from a JSON document into LevelValues and checks them on the way.
 * LoadLevelValues passes level.json to ParseLevelValues, which gives ReadLevelValues to
 * ParseAssetDocument. The field helpers share one JsonFieldReader, which takes the errors, and one
 * settings object, which starts with the struct's defaults. A rejected field is reported and the
 * reading goes on, so one pass can report several errors.
 */
#include "game/assets/level_values.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/json_reader.h"
#include "game/assets/json_field_reader.h"

namespace sarvoli {

namespace {

using json = nlohmann::json;

// Three thresholds above zero, each at least the one before: the star bar divides by the last one.
void ReadTurnover(const json& root, JsonFieldReader& reader, LevelValues& settings) {
    const json* table = reader.Array(root, "", "turnover");
    if (table == nullptr) {
        return;
    }
    // The count must match before the loop, which indexes the document's array by the size of the
    // settings' array: a shorter list would be read past its end.
    if (table->size() != settings.turnover.size()) {
        reader.Fail("turnover", fmt::format("has {} entries, needs 3", table->size()));
        return;
    }
    for (std::size_t k = 0; k < settings.turnover.size(); ++k) {
        const std::string path = JsonFieldReader::Index("turnover", k);
        const json& entry = (*table)[k];
        // Equal neighbours pass: 150, 150, 200 is accepted, while 150, 120, 200 fails at the
        // second entry because 120 is below 150. The first entry is compared with 0.
        const float previous = k == 0 ? 0.0f : settings.turnover[k - 1];
        // The type test comes first because get<double> throws on an entry that is not a number.
        if (!entry.is_number() || !std::isfinite(entry.get<double>()) || entry.get<double>() <= 0) {
            reader.Fail(path, fmt::format("is {}, needs a number above 0", engine::JsonStart(entry)));
        } else if (entry.get<float>() < previous) {
            reader.Fail(path, fmt::format("is {}, needs at least the threshold before it ({})",
                                          engine::JsonStart(entry), previous));
        } else {
            settings.turnover[k] = entry.get<float>();
        }
    }
}

void ReadGainColor(const json& root, JsonFieldReader& reader, LevelValues& settings) {
    if (const auto rgb = reader.IntTable(root, "", "gainColour", 3)) {
        for (std::size_t k = 0; k < rgb->size(); ++k) {
            // Checked before the casts below, since 256 would wrap to 0 in eight bits. The first
            // channel that is too large ends the reading and leaves the default colour whole.
            if ((*rgb)[k] > 255) {
                reader.Fail(JsonFieldReader::Index("gainColour", k),
                            fmt::format("is {}, needs 0 to 255", (*rgb)[k]));
                return;
            }
        }
        settings.gainColor = engine::Color::FromRgba8(static_cast<std::uint8_t>((*rgb)[0]),
                                                      static_cast<std::uint8_t>((*rgb)[1]),
                                                      static_cast<std::uint8_t>((*rgb)[2]));
    }
}

void ReadTutorial(const json& root, JsonFieldReader& reader, LevelValues& settings) {
    const json* pages = reader.Array(root, "", "tutorial");
    if (pages == nullptr) {
        return;
    }
    if (pages->empty()) {
        reader.Fail("tutorial", "has no pages, needs at least one");
    }
    for (std::size_t k = 0; k < pages->size(); ++k) {
        const std::string path = JsonFieldReader::Index("tutorial", k);
        const json& page = (*pages)[k];
        if (!page.is_object()) {
            reader.Fail(path, fmt::format("is {}, needs an object", engine::JsonStart(page)));
            continue;
        }
        auto pictures = reader.Text(page, path, "pictures");
        auto text = reader.Text(page, path, "text");
        auto points = reader.Text(page, path, "points");
        if (pictures && text && points) {
            // The key is optional, and an empty text stands for none. It is looked up with
            // contains first, because [] on a const object must not be given a missing key.
            const json* standIn = page.contains("standIn") ? &page["standIn"] : nullptr;
            settings.tutorial.push_back({std::move(*pictures), std::move(*text), std::move(*points),
                                         standIn ? reader.Text(page, path, "standIn").value_or("") : ""});
        }
    }
}

LevelValues ReadLevelValues(const json& root, JsonFieldReader& reader) {
    LevelValues settings;
    // When no value comes back, the default from LevelValues stays, here 2 minutes. The combo
    // fields below work the same way.
    if (const auto minutes = reader.NumberAbove(root, "", "minutes", 0)) {
        settings.minutes = *minutes;
    }
    ReadTurnover(root, reader, settings);
    if (const auto threshold = reader.Int(root, "", "comboThreshold", 1)) {
        settings.comboThreshold = *threshold;
    }
    if (const auto seconds = reader.NumberAbove(root, "", "comboSeconds", 0)) {
        settings.comboSeconds = static_cast<float>(*seconds);
    }
    if (const auto ratio = reader.NumberAbove(root, "", "comboRatio", 0)) {
        settings.comboRatio = static_cast<float>(*ratio);
    }
    ReadGainColor(root, reader, settings);
    ReadTutorial(root, reader, settings);
    return settings;
}

}  // namespace

AssetResult<LevelValues> ParseLevelValues(std::string_view document, const std::string& file) {
    return ParseAssetDocument<LevelValues>(document, file, &ReadLevelValues);
}

AssetResult<LevelValues> LoadLevelValues(const std::filesystem::path& folder) {
    return LoadAssetFile(folder, "level.json", &ParseLevelValues);
}

}  // namespace sarvoli
