/*
 * Builds the bonus wheel from wheel.json and joins it with the measured odds of wheel_odds.json.
 * ReadWheel fills one WheelAssets through a helper for each group of fields, all reporting to a
 * shared JsonFieldReader. The odds are read second, because ReadOdds compares them entry by entry
 * with the segments of the finished wheel. LoadWheelAssets returns the wheel only if both
 * documents pass.
 */
#include "game/assets/wheel_assets.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/core/json_reader.h"
#include "game/assets/json_field_reader.h"
#include "game/minigames/wheel_pointer.h"

namespace sarvoli {

namespace {

using json = nlohmann::json;

constexpr std::size_t kMinSegments = 2;
constexpr std::size_t kMaxSegments = 16;
// A segment's collider is one convex wedge.
constexpr double kMaxSweep = 180;
// The sweeps are rounded decimals, so their sum may miss 360 by this many degrees. Seven segments
// of 51.4286 add up to 360.0002 and pass; seven of 51.4 give 359.8 and fail.
constexpr double kSweepTolerance = 0.01;
constexpr int kMaxAmount = 1'000'000;
constexpr double kMaxRadius = 3.5;
constexpr double kMinRadius = WheelPointer::kReach;
constexpr double kRestLimitSeconds = 15;
// What Box2D allows a body and when it lets it sleep.
constexpr double kFixedStep = 0.02;
// A quarter turn in each step of 0.02 s makes 4500 degrees per second.
constexpr double kFastestTurn = 90 / kFixedStep;  // degrees per second
constexpr double kSleepTurn = 2;                  // degrees per second
constexpr double kSleepDelay = 0.5;               // seconds
// The order is that of WheelAssets::pictures: the key at index k fills the picture at index k.
constexpr std::array<std::string_view, 3> kPictureKeys = {"Lives", "Token", "Money"};

// Adds an upper limit to NumberAbove. The lower bound is exclusive and the upper one inclusive: a
// sweep of 180 passes and 180.5 fails. The comparison is made in double, before the value is
// narrowed to float.
std::optional<float> Number(const json& object, std::string_view path, std::string_view key, double above,
                            double atMost, JsonFieldReader& reader) {
    const std::optional<double> value = reader.NumberAbove(object, path, key, above);
    if (value && *value > atMost) {
        reader.Fail(JsonFieldReader::Join(path, key), fmt::format("is {}, needs at most {}", *value, atMost));
        return std::nullopt;
    }
    return value ? std::optional<float>(static_cast<float>(*value)) : std::nullopt;
}

// Shared by the wheel's segments and the measured ones, so both documents accept the same names.
std::optional<WheelItem::BonusItem> Kind(const json& object, const std::string& path,
                                         JsonFieldReader& reader) {
    const std::optional<std::string> name = reader.Text(object, path, "bonusItem");
    if (!name) {
        return std::nullopt;
    }
    const std::optional<WheelItem::BonusItem> item = BonusItemNamed(*name);
    if (!item) {
        reader.Fail(
            JsonFieldReader::Join(path, "bonusItem"),
            fmt::format("is {}, needs \"Lives\", \"Token\" or \"Money\"", JsonFieldReader::Quote(*name)));
    }
    return item;
}

// Reads all the fields before giving up, so that one run can report several faults of the same
// segment. A segment is returned only when it is complete.
std::optional<WheelSegment> Segment(const json& entry, const std::string& path, JsonFieldReader& reader) {
    if (!entry.is_object()) {
        reader.Fail(path, fmt::format("is {}, needs an object", engine::JsonStart(entry)));
        return std::nullopt;
    }
    const auto item = Kind(entry, path, reader);
    const auto amount = reader.Int(entry, path, "bonusAmount", 1, kMaxAmount);
    const auto sweep = Number(entry, path, "sweep", 0, kMaxSweep, reader);
    const auto colourText = reader.Text(entry, path, "colour");
    const auto colour = colourText ? engine::Color::FromHex(*colourText) : std::nullopt;
    if (colourText && !colour) {
        reader.Fail(
            JsonFieldReader::Join(path, "colour"),
            fmt::format("is {}, needs a colour like \"#E74C3C\"", JsonFieldReader::Quote(*colourText)));
    }
    if (!item || !amount || !sweep || !colour) {
        return std::nullopt;
    }
    return WheelSegment{*item, *amount, *sweep, *colour};
}

void ReadSegments(const json& root, WheelAssets& wheel, JsonFieldReader& reader) {
    const json* segments = reader.Array(root, "", "segments");
    if (!segments) {
        return;
    }
    if (segments->size() < kMinSegments || segments->size() > kMaxSegments) {
        reader.Fail("segments", fmt::format("has {} entries, needs {} to {}", segments->size(), kMinSegments,
                                            kMaxSegments));
        return;
    }
    for (std::size_t i = 0; i < segments->size(); ++i) {
        if (auto segment = Segment((*segments)[i], JsonFieldReader::Index("segments", i), reader)) {
            wheel.segments.push_back(*segment);
        }
    }
    // A rejected segment is already reported. Without this return its missing sweep would cause a
    // second, misleading error: eight segments of 45 degrees with one rejected add up to only 315.
    if (wheel.segments.size() != segments->size()) {
        return;
    }
    const double total = std::accumulate(wheel.segments.begin(), wheel.segments.end(), 0.0,
                                         [](double sum, const WheelSegment& s) { return sum + s.sweep; });
    if (std::abs(total - 360) > kSweepTolerance) {
        reader.Fail("segments", fmt::format("sweep {} degrees in all, need 360 to close the wheel", total));
    }
}

void ReadCentre(const json& root, WheelAssets& wheel, JsonFieldReader& reader) {
    const json* centre = reader.Member(root, "", "centre");
    if (!centre) {
        return;
    }
    // The order of the tests matters: the array and its size come before the indexing, and the
    // number tests before get<double>, which throws on other types. Values on the limits
    // themselves are accepted, with either sign.
    if (!centre->is_array() || centre->size() != 2 || !(*centre)[0].is_number() ||
        !(*centre)[1].is_number() || std::abs((*centre)[0].get<double>()) > 6.4 ||
        std::abs((*centre)[1].get<double>()) > 3.6) {
        reader.Fail("centre",
                    fmt::format("is {}, needs [x, y] metres on screen", engine::JsonStart(*centre)));
        return;
    }
    wheel.centre = {(*centre)[0].get<float>(), (*centre)[1].get<float>()};
}

void ReadPhysics(const json& root, WheelAssets& wheel, JsonFieldReader& reader) {
    const auto radius = Number(root, "", "radius", kMinRadius, kMaxRadius, reader);
    // The upper limit keeps the gap below the pointer's reach, with a tenth of that reach to
    // spare.
    const auto gap = Number(root, "", "pointerGap", 0, WheelPointer::kReach * 0.9, reader);
    const auto mass = Number(root, "", "mass", 0, 1000, reader);
    const auto drag = Number(root, "", "angularDrag", 0, 100, reader);
    const auto power = Number(root, "", "spinPower", 0, 1e6, reader);
    // This sets a lower limit on the drag that its own range does not show. A drag of 0.5 gives
    // about 16.04 s and is refused, while 0.9 gives 9.18 s and passes.
    if (drag && LongestRestSeconds(*drag) > kRestLimitSeconds) {
        reader.Fail("angularDrag",
                    fmt::format("is {}, lets the fastest wheel turn for {:.1f} s; it must rest "
                                "within {} s",
                                *drag, LongestRestSeconds(*drag), kRestLimitSeconds));
    }
    // All five values are taken together or none are, so the wheel never mixes values from the
    // document with defaults.
    if (radius && gap && mass && drag && power) {
        wheel.radius = *radius;
        wheel.pointerGap = *gap;
        wheel.mass = *mass;
        wheel.angularDrag = *drag;
        wheel.spinPower = *power;
    }
}

void ReadTexts(const json& root, WheelAssets& wheel, JsonFieldReader& reader) {
    if (const json* pictures = reader.Object(root, "", "pictures")) {
        for (std::size_t k = 0; k < kPictureKeys.size(); ++k) {
            if (auto picture = reader.Text(*pictures, "pictures", kPictureKeys[k])) {
                wheel.pictures[k] = std::move(*picture);
            }
        }
    }
    const auto notice = reader.Localized(root, "", "noticeLang");
    const auto noLuck = reader.Localized(root, "", "noLuck");
    const auto ask = reader.Localized(root, "", "messageAsk");
    // The three texts are also taken as a group: if one is missing, all of them stay as they were.
    if (notice && noLuck && ask) {
        wheel.noticeLang = *notice;
        wheel.noLuck = *noLuck;
        wheel.messageAsk = *ask;
    }
}

// Returns a wheel even after errors, which are recorded only in the reader. The helpers do not
// depend on each other, so each runs whatever the others found.
std::optional<WheelAssets> ReadWheel(const json& root, JsonFieldReader& reader) {
    WheelAssets wheel;
    ReadCentre(root, wheel, reader);
    ReadPhysics(root, wheel, reader);
    ReadSegments(root, wheel, reader);
    ReadTexts(root, wheel, reader);
    return wheel;
}

std::string SegmentName(WheelItem::BonusItem item, int amount) {
    return fmt::format("{} {}", BonusItemName(item), amount);
}

// One measured segment: the same kind and amount as the wheel's, and its count of wins.
std::optional<int> MeasuredWins(const json& entry, const std::string& path, const WheelSegment& segment,
                                JsonFieldReader& reader) {
    if (!entry.is_object()) {
        reader.Fail(path, fmt::format("is {}, needs an object", engine::JsonStart(entry)));
        return std::nullopt;
    }
    const auto item = Kind(entry, path, reader);
    const auto amount = reader.Int(entry, path, "bonusAmount", 1, kMaxAmount);
    const auto wins = reader.Int(entry, path, "wins");
    // Guards against odds that belong to an earlier wheel. If a segment changes from Money 50 to
    // Money 60, the old measurement no longer describes it, and the message names both.
    if (item && amount && (*item != segment.bonusItem || *amount != segment.bonusAmount)) {
        reader.Fail(path, fmt::format("is {}, but the wheel's segment is {}: measure the odds again",
                                      SegmentName(*item, *amount),
                                      SegmentName(segment.bonusItem, segment.bonusAmount)));
        return std::nullopt;
    }
    return item && amount ? wins : std::nullopt;
}

// The measured segments must stand in the wheel's order, because entry i is checked against
// segment i and its wins are stored by that position.
std::optional<WheelOdds> ReadOdds(const json& root, JsonFieldReader& reader,
                                  const std::vector<WheelSegment>& segments) {
    WheelOdds odds;
    const auto command = reader.Text(root, "", "command");
    const auto spins = reader.Int(root, "", "spins", 1);
    const json* measured = reader.Array(root, "", "segments");
    if (!command || !spins || !measured) {
        return std::nullopt;
    }
    // Checked before the loop, which uses one index for both lists.
    if (measured->size() != segments.size()) {
        reader.Fail("segments",
                    fmt::format("has {} entries, the wheel has {} segments: measure the odds again",
                                measured->size(), segments.size()));
        return std::nullopt;
    }
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (auto wins =
                MeasuredWins((*measured)[i], JsonFieldReader::Index("segments", i), segments[i], reader)) {
            odds.wins.push_back(*wins);
        }
    }
    // The 64-bit start value makes the whole sum 64-bit, since several large int counts could
    // overflow an int.
    const std::int64_t total = std::accumulate(odds.wins.begin(), odds.wins.end(), std::int64_t{0});
    // Each spin stops on one segment at most, so the wins cannot exceed the spins. A smaller total
    // is accepted: with 1000 spins, 990 wins pass and 1001 fail.
    if (total > *spins) {
        reader.Fail("segments", fmt::format("count {} wins in all, more than the {} spins", total, *spins));
    }
    odds.command = *command;
    odds.spins = *spins;
    return odds;
}

}  // namespace

double LongestRestSeconds(double angularDrag) {
    // Box2D slows a body by 1 / (1 + step × drag) every fixed step.
    const double stepsToSleepSpeed =
        std::ceil(std::log(kFastestTurn / kSleepTurn) / std::log1p(kFixedStep * angularDrag));
    // For those 433 steps: 8.66 s of slowing down, 0.5 s of waiting for sleep and one more step of
    // 0.02 s, 9.18 s in all.
    return stepsToSleepSpeed * kFixedStep + kSleepDelay + kFixedStep;
}

AssetResult<WheelAssets> ParseWheelAssets(std::string_view document, const std::string& file) {
    return ParseAssetDocument<WheelAssets>(document, file, &ReadWheel);
}

AssetResult<WheelOdds> ParseWheelOdds(std::string_view document, const std::string& file,
                                      const std::vector<WheelSegment>& segments) {
    // The lambda carries the wheel's segments to ReadOdds, since the reader function is given only
    // the root and the field reader.
    return ParseAssetDocument<WheelOdds>(
        document, file,
        [&segments](const json& root, JsonFieldReader& reader) { return ReadOdds(root, reader, segments); });
}

AssetResult<WheelAssets> LoadWheelAssets(const std::filesystem::path& folder) {
    AssetResult<WheelAssets> wheel = LoadAssetFile(folder, "wheel.json", &ParseWheelAssets);
    if (!wheel.Ok()) {
        return wheel;
    }
    const std::filesystem::path file = folder / "wheel_odds.json";
    std::string error;
    const std::optional<std::string> document = ReadAssetFile(file, error);
    if (!document) {
        return {std::nullopt, {std::move(error)}};
    }
    // The wheel has passed by now, so its value can be dereferenced and its segments are complete.
    // If the odds fail, the good wheel is dropped too and only the errors of the odds are
    // returned.
    AssetResult<WheelOdds> odds = ParseWheelOdds(*document, file.string(), wheel.value->segments);
    if (!odds.Ok()) {
        return {std::nullopt, std::move(odds.errors)};
    }
    wheel.value->odds = std::move(*odds.value);
    return wheel;
}

}  // namespace sarvoli
