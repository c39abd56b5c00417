/*
 * Reads the customers' JSON document into a CustomerAssets: the timing, pictures and faces shared
 * by the whole scene, and a list of customer kinds. ReadCustomerAssets fills one struct in three
 * steps that do not depend on each other, with one reader collecting the problems. A required
 * value that fails comes back as an empty optional, while one that may be left out falls back to a
 * default. In either case a reported problem makes ParseAssetDocument withhold the struct.
 */
#include "game/assets/customer_assets.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"
#include "game/assets/json_field_reader.h"

namespace sarvoli {

namespace {

using json = nlohmann::json;

constexpr int kMaxPool = 50;

// A delay range: two numbers of seconds, neither negative, the first not above the second.
std::optional<std::vector<float>> ReadDelays(const json& root, std::string_view key,
                                             JsonFieldReader& reader) {
    const json* list = reader.Array(root, "", key);
    if (!list) {
        return std::nullopt;
    }
    const auto number = [](const json& value) {
        return value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= 0;
    };
    // The size is tested before the indexing, and both types before get, which throws on a value
    // that is not a number. [2, 2] is a fixed delay and passes; [3, 1] is refused.
    if (list->size() != 2 || !number((*list)[0]) || !number((*list)[1]) ||
        (*list)[0].get<double>() > (*list)[1].get<double>()) {
        reader.Fail(key, fmt::format("is {}, needs [min, max] seconds with 0 <= min <= max",
                                     engine::JsonStart(*list)));
        return std::nullopt;
    }
    return std::vector<float>{(*list)[0].get<float>(), (*list)[1].get<float>()};
}

// An empty result covers both a text that could not be read and one that is no colour. The second
// is reported here, so a caller just tests the optional and adds no report of its own.
std::optional<engine::Color> ReadColour(const json& object, std::string_view path, std::string_view key,
                                        JsonFieldReader& reader) {
    const std::optional<std::string> text = reader.Text(object, path, key);
    if (!text) {
        return std::nullopt;
    }
    const std::optional<engine::Color> colour = engine::Color::FromHex(*text);
    if (!colour) {
        reader.Fail(JsonFieldReader::Join(path, key),
                    fmt::format("is {}, needs a colour like \"#3F7FBF\"", JsonFieldReader::Quote(*text)));
    }
    return colour;
}

// A text that may be left out: empty then.
std::string OptionalText(const json& object, std::string_view path, std::string_view key,
                         JsonFieldReader& reader) {
    if (!object.contains(key)) {
        return {};
    }
    // A key that is present must still pass the reader; value_or turns a refusal into an empty
    // text so that the caller can go on.
    return reader.Text(object, path, key).value_or("");
}

// Where a drawn face goes: [x, y] metres, or the centre when left out.
engine::Vec2 ReadFacePlace(const json& record, const std::string& path, JsonFieldReader& reader) {
    if (!record.contains("faceAt")) {
        return {};
    }
    // Indexing a const object by a missing key is undefined, so the contains test has to stay in
    // front of this line.
    const json& place = record["faceAt"];
    // The limit itself is allowed: [2, -2] passes and [0, 2.5] is reported. The {} returned after
    // a report is a filler, since the document is refused anyway.
    if (!place.is_array() || place.size() != 2 || !place[0].is_number() || !place[1].is_number() ||
        std::abs(place[0].get<double>()) > 2 || std::abs(place[1].get<double>()) > 2) {
        reader.Fail(JsonFieldReader::Join(path, "faceAt"),
                    fmt::format("is {}, needs [x, y] metres within 2 of the picture's centre",
                                engine::JsonStart(place)));
        return {};
    }
    return {place[0].get<float>(), place[1].get<float>()};
}

// Needs six fields to be good before it builds a kind; `art` and `faceAt` may be left out and are
// read while the result is put together. The braces fill CustomerKind by position, so a new member
// must take the same place in the struct and in this list.
std::optional<CustomerKind> ReadKind(const json& record, const std::string& path, JsonFieldReader& reader) {
    if (!record.is_object()) {
        reader.Fail(path, fmt::format("is {}, needs an object", engine::JsonStart(record)));
        return std::nullopt;
    }
    const auto name = reader.Text(record, path, "name");
    const auto face = reader.Text(record, path, "face");
    const auto shirt = ReadColour(record, path, "shirt", reader);
    const auto waitTime = reader.NumberAbove(record, path, "waitTime", 0);
    const auto drinkPrice = reader.Int(record, path, "drinkPrice", 0, 1000);
    const auto voicePitch = reader.NumberAbove(record, path, "voicePitch", 0);
    if (!name || !face || !shirt || !waitTime || !drinkPrice || !voicePitch) {
        return std::nullopt;
    }
    return CustomerKind{*name,
                        *face,
                        *shirt,
                        static_cast<float>(*waitTime),
                        *drinkPrice,
                        static_cast<float>(*voicePitch),
                        OptionalText(record, path, "art", reader),
                        ReadFacePlace(record, path, reader)};
}

void ReadKinds(const json& root, CustomerAssets& assets, JsonFieldReader& reader) {
    const json* kinds = reader.Array(root, "", "kinds");
    if (!kinds) {
        return;
    }
    if (kinds->empty()) {
        reader.Fail("kinds", "is empty, needs at least one customer kind");
    }
    for (std::size_t i = 0; i < kinds->size(); ++i) {
        const std::string path = JsonFieldReader::Index("kinds", i);
        if (auto kind = ReadKind((*kinds)[i], path, reader)) {
            // Names are compared with the kinds accepted so far, so for A, B, A the record at
            // index 2 is reported and not the one at index 0. A record that failed to read is not
            // in the list and takes no part.
            for (const CustomerKind& earlier : assets.kinds) {
                if (earlier.name == kind->name) {
                    reader.Fail(JsonFieldReader::Join(path, "name"),
                                fmt::format("is {} again, needs a name of its own",
                                            JsonFieldReader::Quote(kind->name)));
                }
            }
            assets.kinds.push_back(std::move(*kind));
        }
    }
}

void ReadScene(const json& root, CustomerAssets& assets, JsonFieldReader& reader) {
    const auto pool = reader.Int(root, "", "poolNumber", 1, kMaxPool);
    const auto emit = ReadDelays(root, "emitTimer", reader);
    const auto delay = ReadDelays(root, "delayTimer", reader);
    const auto factor = reader.NumberAbove(root, "", "waitingFactor", 0);
    const auto leave = reader.NumberAbove(root, "", "leaveSeconds", 0);
    const auto offset = reader.NumberAbove(root, "", "placeOffset", 0);
    const auto height = reader.NumberAbove(root, "", "placeHeight", -3);
    const auto thief = reader.Text(root, "", "thief");
    const auto money = reader.Text(root, "", "money");
    const auto angry = reader.Text(root, "", "angryFace");
    const auto eating = reader.Text(root, "", "eatingFace");
    // The scene's values go in together or not at all. They are read before this test so that one
    // bad value does not hide the rest.
    if (pool && emit && delay && factor && leave && offset && height && thief && money && angry && eating) {
        assets.poolNumber = *pool;
        assets.emitTimer = *emit;
        assets.delayTimer = *delay;
        assets.waitingFactor = static_cast<float>(*factor);
        assets.leaveSeconds = static_cast<float>(*leave);
        assets.placeOffset = static_cast<float>(*offset);
        assets.placeHeight = static_cast<float>(*height);
        assets.thief = *thief;
        assets.money = *money;
        assets.angryFace = *angry;
        assets.eatingFace = *eating;
    }
}

void ReadFaces(const json& root, CustomerAssets& assets, JsonFieldReader& reader) {
    assets.thiefArt = OptionalText(root, "", "thiefArt", reader);
    assets.thanksArt = OptionalText(root, "", "thanksArt", reader);
    if (!root.contains("faces")) {
        return;
    }
    const json& faces = root["faces"];
    if (!faces.is_object()) {
        reader.Fail("faces", fmt::format("is {}, needs an object of art ids", engine::JsonStart(faces)));
        return;
    }
    CustomerFaces& into = assets.faces;
    // Each pair ties a JSON key to the address of the field it fills, so writing through `field`
    // changes assets.faces although the pair itself is a copy. A face that is left out becomes an
    // empty text. A new face needs a pair here to be read.
    for (auto [key, field] : {std::pair{"waiting", &into.waiting}, std::pair{"impatient", &into.impatient},
                              std::pair{"angry", &into.angry}, std::pair{"eating", &into.eating},
                              std::pair{"happy", &into.happy}}) {
        *field = OptionalText(faces, "faces", key, reader);
    }
}

CustomerAssets ReadCustomerAssets(const json& root, JsonFieldReader& reader) {
    CustomerAssets assets;
    ReadScene(root, assets, reader);
    ReadFaces(root, assets, reader);
    ReadKinds(root, assets, reader);
    return assets;
}

}  // namespace

// ReadCustomerAssets returns a plain struct, not an optional, so once the document itself has been
// read, success rests on the reader's problems alone.
AssetResult<CustomerAssets> ParseCustomerAssets(std::string_view document, const std::string& file) {
    return ParseAssetDocument<CustomerAssets>(document, file, &ReadCustomerAssets);
}

AssetResult<CustomerAssets> LoadCustomerAssets(const std::filesystem::path& folder) {
    return LoadAssetFile(folder, "customers.json", &ParseCustomerAssets);
}

}  // namespace sarvoli
