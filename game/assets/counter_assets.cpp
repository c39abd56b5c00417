/*
 * Reads the serving counter's layout, sizes, pictures, colours and sound from JSON into a
 * CounterAssets, and answers lookups on it by picture key and topping name. ParseCounterAssets
 * runs ReadCounterAssets, whose helpers each fill one part of the same struct and report bad
 * values to one shared reader. The checks that compare values with each other run last, and only
 * if the single values were good. Topping places stay stored as fractions of the bowl size until
 * ToppingPlace turns them into metres.
 */
#include "game/assets/counter_assets.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"
#include "game/assets/json_field_reader.h"

namespace sarvoli {

namespace {

using json = nlohmann::json;

constexpr int kMaxPool = 50;
constexpr std::size_t kMaxSlots = 8;
// Positions must lie on screen: 12.8 × 7.2 m around the origin.
constexpr float kHalfWidth = 6.4f;
constexpr float kHalfHeight = 3.6f;
// ReadPictures looks for these keys by name. A new picture needs its key here as well as in the
// document, or it is not copied and Picture gives back the empty string.
constexpr std::array<std::string_view, 7> kPictureKeys = {"base", "bowlButton", "arrow",      "trash",
                                                          "coin", "Tea",        "OrangeJuice"};
constexpr std::array<std::string_view, 2> kDrinks = {"Tea", "OrangeJuice"};
constexpr std::array<std::string_view, 8> kBowlToppings = {"Kerupuk", "Cakwe",  "Emping", "Tongcai",
                                                           "Ayam",    "Kacang", "Cabe",   "Kecap"};
constexpr float kFarthestPlace = 1;  // bowl sizes from the centre: a topping may stand over the rim

// The type test must come first: get<double>() throws on a value that is not a number, and &&
// stops before reaching it.
bool Finite(const json& value) {
    return value.is_number() && std::isfinite(value.get<double>());
}

// Turns a JSON pair into a point, or reports the pair as a whole. The array and size tests stand
// before the indexing, which is undefined past the end of a const array. [-6, 3.5] is accepted;
// [6.5, 0] is refused because 6.5 is over 6.4.
std::optional<engine::Vec2> PointValue(const json& value, const std::string& path, JsonFieldReader& reader) {
    if (!value.is_array() || value.size() != 2 || !Finite(value[0]) || !Finite(value[1]) ||
        std::abs(value[0].get<double>()) > kHalfWidth || std::abs(value[1].get<double>()) > kHalfHeight) {
        reader.Fail(path, fmt::format("is {}, needs [x, y] metres on screen (|x| <= {}, |y| <= {})",
                                      engine::JsonStart(value), kHalfWidth, kHalfHeight));
        return std::nullopt;
    }
    return engine::Vec2{value[0].get<float>(), value[1].get<float>()};
}

std::optional<engine::Vec2> Point(const json& root, std::string_view key, JsonFieldReader& reader) {
    const json* value = reader.Member(root, "", key);
    return value ? PointValue(*value, std::string(key), reader) : std::nullopt;
}

void ReadSlots(const json& root, CounterAssets& assets, JsonFieldReader& reader) {
    const json* slots = reader.Array(root, "", "slots");
    if (!slots) {
        return;
    }
    if (slots->empty() || slots->size() > kMaxSlots) {
        reader.Fail("slots", fmt::format("has {} entries, needs 1 to {}", slots->size(), kMaxSlots));
        return;
    }
    for (std::size_t i = 0; i < slots->size(); ++i) {
        if (auto point = PointValue((*slots)[i], JsonFieldReader::Index("slots", i), reader)) {
            // A refused point is not stored, so later slots move down an index. That does no harm,
            // as the reported problem keeps the whole result from being returned.
            assets.slots.push_back(*point);
        }
    }
}

void ReadPictures(const json& root, CounterAssets& assets, JsonFieldReader& reader) {
    const json* pictures = reader.Object(root, "", "pictures");
    if (!pictures) {
        return;
    }
    for (std::string_view key : kPictureKeys) {
        if (auto picture = reader.Text(*pictures, "pictures", key)) {
            assets.pictures.emplace(key, std::move(*picture));
        }
    }
}

void ReadLiquids(const json& root, CounterAssets& assets, JsonFieldReader& reader) {
    const json* liquid = reader.Object(root, "", "liquid");
    if (!liquid) {
        return;
    }
    for (std::string_view drink : kDrinks) {
        const auto text = reader.Text(*liquid, "liquid", drink);
        if (!text) {
            continue;
        }
        if (const auto colour = engine::Color::FromHex(*text)) {
            assets.liquid.emplace(drink, *colour);
        } else {
            reader.Fail(JsonFieldReader::Join("liquid", drink),
                        fmt::format("is {}, needs a colour like \"#9C5A2A\"", JsonFieldReader::Quote(*text)));
        }
    }
}

void ReadToppingPlaces(const json& root, CounterAssets& assets, JsonFieldReader& reader) {
    const json* places = reader.Object(root, "", "toppingPlaces");
    if (!places) {
        return;
    }
    for (std::string_view topping : kBowlToppings) {
        const json* value = reader.Member(*places, "toppingPlaces", topping);
        if (!value) {
            continue;
        }
        // Places are relative to the bowl, so the limit is one bowl size and not the screen: [1,
        // -1] is accepted and [1.2, 0] is refused.
        if (!value->is_array() || value->size() != 2 || !Finite((*value)[0]) || !Finite((*value)[1]) ||
            std::abs((*value)[0].get<double>()) > kFarthestPlace ||
            std::abs((*value)[1].get<double>()) > kFarthestPlace) {
            reader.Fail(JsonFieldReader::Join("toppingPlaces", topping),
                        fmt::format("is {}, needs [x, y] in bowl sizes from its centre (|x|, |y| <= {})",
                                    engine::JsonStart(*value), kFarthestPlace));
            continue;
        }
        assets.toppingPlaces.emplace(topping,
                                     engine::Vec2{(*value)[0].get<float>(), (*value)[1].get<float>()});
    }
}

void ReadTrashSound(const json& root, CounterAssets& assets, JsonFieldReader& reader) {
    const json* sound = reader.Object(root, "", "trashSound");
    if (!sound) {
        return;
    }
    const auto seconds = reader.NumberAbove(*sound, "trashSound", "seconds", 0);
    const auto lowPass = reader.NumberAbove(*sound, "trashSound", "lowPass", 0);
    const auto amplitude = reader.NumberAbove(*sound, "trashSound", "amplitude", 0);
    // The read above is given just a lower bound, so the upper one is tested here: 1 passes, 1.5
    // is reported. The value may still be stored below, but the report makes the parse fail.
    if (amplitude && *amplitude > 1) {
        reader.Fail("trashSound.amplitude", fmt::format("is {}, needs at most 1", *amplitude));
    }
    if (seconds && lowPass && amplitude) {
        assets.trashSoundSeconds = *seconds;
        assets.trashSoundLowPass = *lowPass;
        assets.trashSoundAmplitude = static_cast<float>(*amplitude);
    }
}

void ReadPlaces(const json& root, CounterAssets& assets, JsonFieldReader& reader) {
    const auto tea = Point(root, "teaPos", reader);
    const auto orange = Point(root, "orangePos", reader);
    const auto trash = Point(root, "trashPos", reader);
    const auto top = reader.NumberAbove(root, "", "counterTop", -kHalfHeight);
    // The four are stored together or not at all, so one bad value leaves the others at their
    // defaults too. That is why the layout checks must wait for a reader without problems.
    if (tea && orange && trash && top) {
        assets.teaPos = *tea;
        assets.orangePos = *orange;
        assets.trashPos = *trash;
        assets.counterTop = static_cast<float>(*top);
    }
}

void ReadValues(const json& root, CounterAssets& assets, JsonFieldReader& reader) {
    const auto trashDistance = reader.NumberAbove(root, "", "trashMinDistance", 0);
    const auto fill = reader.NumberAbove(root, "", "fillDuration", 0);
    const auto glide = reader.NumberAbove(root, "", "tweenSpeed", 0);
    const auto bowls = reader.Int(root, "", "bowlPool", 1, kMaxPool);
    const auto drinks = reader.Int(root, "", "drinkPool", 1, kMaxPool);
    const auto coin = reader.NumberAbove(root, "", "coinSpeed", 0);
    const auto bowlSize = reader.NumberAbove(root, "", "bowlSize", 0);
    const auto toppingSize = reader.NumberAbove(root, "", "toppingSize", 0);
    if (trashDistance && fill && glide && bowls && drinks && coin && bowlSize && toppingSize) {
        assets.trashMinDistance = static_cast<float>(*trashDistance);
        assets.fillDuration = static_cast<float>(*fill);
        assets.tweenSpeed = static_cast<float>(*glide);
        assets.bowlPool = *bowls;
        assets.drinkPool = *drinks;
        assets.coinSpeed = static_cast<float>(*coin);
        assets.bowlSize = static_cast<float>(*bowlSize);
        assets.toppingSize = static_cast<float>(*toppingSize);
    }
}

// Toppings closer than their own size cover one another on the bowl.
void CheckToppingPlaces(const CounterAssets& assets, JsonFieldReader& reader) {
    // Starting the inner loop after `first` takes each pair once and never compares a topping with
    // itself, whose distance of 0 would fail. Eight toppings give 8 * 7 / 2 = 28 pairs.
    for (auto first = assets.toppingPlaces.begin(); first != assets.toppingPlaces.end(); ++first) {
        for (auto second = std::next(first); second != assets.toppingPlaces.end(); ++second) {
            // Places are fractions of the bowl while toppingSize is in metres, so the distance is
            // scaled first. With bowlSize 1.1 and toppingSize 0.4, places 0.3 apart lie 0.33 m
            // apart and are reported; 0.4 apart gives 0.44 m and passes.
            const float apart = (first->second - second->second).Length() * assets.bowlSize;
            if (apart < assets.toppingSize) {
                reader.Fail(JsonFieldReader::Join("toppingPlaces", first->first),
                            fmt::format("lies {:.2f} m from toppingPlaces.{}, closer than toppingSize ({})",
                                        apart, second->first, assets.toppingSize));
            }
        }
    }
}

// A tap on a bowl that has not moved lets it go where it stands, so no slot may be within reach of the
// trash, and the counter needs a pooled bowl for every slot.
void CheckLayout(const CounterAssets& assets, JsonFieldReader& reader) {
    for (std::size_t i = 0; i < assets.slots.size(); ++i) {
        if ((assets.slots[i] - assets.trashPos).Length() < assets.trashMinDistance) {
            reader.Fail(
                JsonFieldReader::Index("slots", i),
                fmt::format("lies within trashMinDistance ({}) of the trash", assets.trashMinDistance));
        }
    }
    // bowlPool is an int and size() is unsigned, so the cast keeps the comparison in one type; the
    // lower bound of 1 asked for in ReadValues keeps a negative number from turning huge here.
    // Five slots need a pool of at least 5.
    if (static_cast<std::size_t>(assets.bowlPool) < assets.slots.size()) {
        reader.Fail("bowlPool", fmt::format("is {}, needs at least one bowl per slot ({})", assets.bowlPool,
                                            assets.slots.size()));
    }
}

// The counter's values from the document's members; the layout is checked once every value is good.
CounterAssets ReadCounterAssets(const json& root, JsonFieldReader& reader) {
    CounterAssets assets;
    ReadSlots(root, assets, reader);
    ReadPlaces(root, assets, reader);
    ReadValues(root, assets, reader);
    ReadPictures(root, assets, reader);
    ReadLiquids(root, assets, reader);
    ReadTrashSound(root, assets, reader);
    ReadToppingPlaces(root, assets, reader);
    // A value that failed to read still holds its default here, and comparing it would report
    // layout faults that the document does not have.
    if (reader.Ok()) {
        CheckLayout(assets, reader);
        CheckToppingPlaces(assets, reader);
    }
    // The struct is returned even with problems reported; ParseAssetDocument sees them in the
    // reader and drops it.
    return assets;
}

}  // namespace

// The result is a reference, so an unknown key needs an empty string that outlives the call, which
// the static one does. The reference to a found picture lasts as long as its entry in the map.
const std::string& CounterAssets::Picture(std::string_view key) const {
    static const std::string kNone;
    const auto found = pictures.find(key);
    return found == pictures.end() ? kNone : found->second;
}

// Scales the stored fraction to metres: with bowlSize 1.1, a place of (0.5, 0.2) gives (0.55,
// 0.22). An unknown topping gets a default Vec2 instead of an error.
engine::Vec2 CounterAssets::ToppingPlace(std::string_view topping) const {
    const auto found = toppingPlaces.find(topping);
    return found == toppingPlaces.end() ? engine::Vec2{} : found->second * bowlSize;
}

AssetResult<CounterAssets> ParseCounterAssets(std::string_view document, const std::string& file) {
    return ParseAssetDocument<CounterAssets>(document, file, &ReadCounterAssets);
}

AssetResult<CounterAssets> LoadCounterAssets(const std::filesystem::path& folder) {
    return LoadAssetFile(folder, "counter.json", &ParseCounterAssets);
}

}  // namespace sarvoli
