#include "game/core/save_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/game/full_record.h"

namespace sarvoli {
namespace {

using nlohmann::json;

json DocumentOf(const SavedData& record) {
    return json::from_cbor(EncodeSavedData(record));
}

SaveDecodeResult DecodeDocument(const json& document) {
    return DecodeSavedData(json::to_cbor(document));
}

TEST(SaveCodecTest, EveryFieldComesBackExactly) {
    SavedData record = testkit::FullRecord();
    record.upgradeStat["Kerupuk"] = true;
    const SaveDecodeResult decoded = DecodeSavedData(EncodeSavedData(record));
    ASSERT_TRUE(decoded.record) << decoded.error;
    EXPECT_TRUE(decoded.skipped.empty());
    EXPECT_EQ(*decoded.record, record);
    EXPECT_EQ(decoded.record->lastBuyTimer.at("Cabe_amount").Ticks(),
              record.lastBuyTimer.at("Cabe_amount").Ticks());
    EXPECT_EQ(decoded.record->nextBuyTimer.count("Mangkok"), 1u);
}

TEST(SaveCodecTest, RecordIsACborMapKeyedByFieldNames) {
    const json document = DocumentOf(testkit::FullRecord());
    const std::vector<std::string> keys = {"toppings",
                                           "amounts",
                                           "refillTime",
                                           "lastBuyTimer",
                                           "nextBuyTimer",
                                           "upgradeStat",
                                           "starsAchieved",
                                           "money",
                                           "token",
                                           "lives",
                                           "maxBowl",
                                           "totalTimePlayed",
                                           "currentAmountLevel",
                                           "currentRefillTimeLevel",
                                           "lang",
                                           "nextAdTime",
                                           "nextLivesAdd",
                                           "nextFBShareTime",
                                           "BonusToken",
                                           "rated",
                                           "menuTutsDone",
                                           "gameTutsDone",
                                           "comboExplain",
                                           "googlePrefLogged",
                                           "levelFinished",
                                           "installedCP",
                                           "allTimeRevenue",
                                           "allTimeCustServe"};
    EXPECT_EQ(document.size(), keys.size());
    for (const std::string& key : keys) {
        EXPECT_TRUE(document.contains(key)) << key;
    }
    EXPECT_EQ(document["nextLivesAdd"].get<std::int64_t>(), engine::DateTime::kMaxTicks);
    EXPECT_TRUE(document["refillTime"]["Mirot"].is_number_float());
}

// The example of docs/save-format.md, written by hand in the documented format.
TEST(SaveCodecTest, DocumentedExampleDecodes) {
    const json example = {{"BonusToken", 0},
                          {"allTimeCustServe", 14},
                          {"allTimeRevenue", 612},
                          {"amounts", {{"Cabe", 6}, {"Kerupuk", 8}, {"Mirot", 6}}},
                          {"comboExplain", true},
                          {"currentAmountLevel", {{"Kerupuk", 1}}},
                          {"currentRefillTimeLevel", json::object()},
                          {"gameTutsDone", true},
                          {"googlePrefLogged", false},
                          {"installedCP", json::array()},
                          {"lang", 0},
                          {"lastBuyTimer", {{"Kerupuk_refill", 639028584000000000}}},
                          {"levelFinished", 2},
                          {"lives", 4},
                          {"maxBowl", 1},
                          {"menuTutsDone", true},
                          {"money", 180},
                          {"nextAdTime", 0},
                          {"nextBuyTimer", {{"Kerupuk_refill", 639028593000000000}}},
                          {"nextFBShareTime", 0},
                          {"nextLivesAdd", 639028587000000000},
                          {"rated", false},
                          {"refillTime", {{"Cabe", 12.0f}, {"Kerupuk", 12.0f}, {"Mirot", 11.0f}}},
                          {"starsAchieved", {{"Level1", 3}}},
                          {"token", 6},
                          {"toppings", {{"Cabe", false}, {"Kerupuk", true}, {"Mirot", true}}},
                          {"totalTimePlayed", 412.5f},
                          {"upgradeStat", json::object()}};
    const SaveDecodeResult decoded = DecodeDocument(example);
    ASSERT_TRUE(decoded.record);
    EXPECT_TRUE(decoded.skipped.empty()) << decoded.skipped.front();
    EXPECT_EQ(decoded.record->lastBuyTimer.at("Kerupuk_refill"), engine::DateTime(2026, 1, 1, 10, 0, 0));
    EXPECT_EQ(decoded.record->nextBuyTimer.at("Kerupuk_refill"), engine::DateTime(2026, 1, 1, 10, 15, 0));
    EXPECT_EQ(decoded.record->nextLivesAdd, engine::DateTime(2026, 1, 1, 10, 5, 0));
    EXPECT_EQ(decoded.record->refillTime.at("Mirot"), 11.0f);
    EXPECT_EQ(EncodeSavedData(*decoded.record), json::to_cbor(example)) << "the writer emits the same bytes";
}

TEST(SaveCodecTest, MistypedFieldFallsBackToItsDefaultAndTheRestLoads) {
    json document = DocumentOf(testkit::FullRecord());
    document["money"] = "lots";
    document["rated"] = 1;
    document["starsAchieved"] = json::array({3, 3});
    document.erase("maxBowl");
    const SaveDecodeResult decoded = DecodeDocument(document);
    ASSERT_TRUE(decoded.record);
    EXPECT_EQ(decoded.record->money, 0);
    EXPECT_FALSE(decoded.record->rated);
    EXPECT_TRUE(decoded.record->starsAchieved.empty());
    EXPECT_EQ(decoded.record->maxBowl, 1) << "a counter always holds at least one bowl";
    EXPECT_EQ(decoded.record->token, 42);
    EXPECT_EQ(decoded.record->installedCP, testkit::FullRecord().installedCP);
    EXPECT_EQ(decoded.skipped,
              (std::vector<std::string>{"starsAchieved: array is not a map",
                                        "money: string is not an integer in 0..2147483647",
                                        "maxBowl: missing", "rated: 1 is not true or false"}));
}

TEST(SaveCodecTest, MistypedMapAndListEntriesAreSkippedAlone) {
    json document = DocumentOf(testkit::FullRecord());
    document["toppings"]["Kerupuk"] = 1;
    document["lastBuyTimer"]["Cabe_amount"] = "soon";
    document["installedCP"] = json::array({"a.b", 7, "c.d"});
    const SaveDecodeResult decoded = DecodeDocument(document);
    ASSERT_TRUE(decoded.record);
    EXPECT_EQ(decoded.record->toppings.count("Kerupuk"), 0u);
    EXPECT_EQ(decoded.record->toppings.size(), 10u);
    EXPECT_EQ(decoded.record->lastBuyTimer.count("Cabe_amount"), 0u);
    EXPECT_EQ(decoded.record->lastBuyTimer.size(), 19u);
    EXPECT_EQ(decoded.record->installedCP, (std::vector<std::string>{"a.b", "c.d"}));
    EXPECT_EQ(decoded.skipped.size(), 3u);
}

struct OutOfRange {
    const char* field;
    const char* entry;  // nullptr for a field of its own
    json value;
};

class SaveCodecRangeTest : public ::testing::TestWithParam<OutOfRange> {};

// Every stored number is outside input: a value that would break the game (index a table out of range,
// overflow a 32-bit counter, a date before year 1) is refused.
TEST_P(SaveCodecRangeTest, RefusesTheValue) {
    const OutOfRange& bad = GetParam();
    const SavedData defaults = DecodeDocument(json::object()).record.value();
    json document = DocumentOf(testkit::FullRecord());
    if (bad.entry) {
        document[bad.field][bad.entry] = bad.value;
    } else {
        document[bad.field] = bad.value;
    }
    const SaveDecodeResult decoded = DecodeDocument(document);
    ASSERT_TRUE(decoded.record);
    ASSERT_EQ(decoded.skipped.size(), 1u);
    EXPECT_NE(decoded.skipped[0].find(bad.field), std::string::npos) << decoded.skipped[0];
    const json reread = DocumentOf(*decoded.record);
    if (bad.entry) {
        EXPECT_FALSE(reread[bad.field].contains(bad.entry));
    } else {
        EXPECT_EQ(reread[bad.field], DocumentOf(defaults)[bad.field]);
    }
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Numbers, SaveCodecRangeTest,
    ::testing::Values(OutOfRange{"money", nullptr, -5}, OutOfRange{"money", nullptr, 2'147'483'648LL},
                      OutOfRange{"token", nullptr, std::numeric_limits<std::uint64_t>::max()},
                      OutOfRange{"lives", nullptr, std::numeric_limits<std::int64_t>::min()},
                      OutOfRange{"lang", nullptr, 2}, OutOfRange{"maxBowl", nullptr, 0},
                      OutOfRange{"levelFinished", nullptr, -1}, OutOfRange{"money", nullptr, 12.5},
                      OutOfRange{"totalTimePlayed", nullptr, kNaN},
                      OutOfRange{"totalTimePlayed", nullptr, kInfinity},
                      OutOfRange{"totalTimePlayed", nullptr, 1e300}, OutOfRange{"nextAdTime", nullptr, -1},
                      OutOfRange{"nextAdTime", nullptr, engine::DateTime::kMaxTicks + 1},
                      OutOfRange{"refillTime", "Mirot", -kInfinity}, OutOfRange{"amounts", "Mirot", -1},
                      OutOfRange{"starsAchieved", "Level1", 4}, OutOfRange{"currentAmountLevel", "Cabe", 6},
                      OutOfRange{"currentRefillTimeLevel", "Cabe", -1},
                      OutOfRange{"nextBuyTimer", "Mangkok", -kInfinity}));

TEST(SaveCodecTest, RefusesWhatIsNotARecord) {
    const std::vector<std::uint8_t> record = EncodeSavedData(testkit::FullRecord());
    const std::vector<std::uint8_t> truncated(record.begin(), record.end() - 1);
    std::vector<std::uint8_t> trailing = record;
    trailing.push_back(0);
    const std::vector<std::vector<std::uint8_t>> refused = {
        {},     truncated,    trailing, json::to_cbor(json::array({1, 2})), json::to_cbor(json("money")),
        {0xff}, {0xc1, 0x00},  // a tag, which a record never carries
    };
    for (const auto& bytes : refused) {
        const SaveDecodeResult decoded = DecodeSavedData(bytes);
        EXPECT_FALSE(decoded.record);
        EXPECT_FALSE(decoded.error.empty());
    }
}

TEST(SaveCodecTest, DeepNestingIsRefusedBeforeParsing) {
    for (std::uint8_t opener : {std::uint8_t{0x81}, std::uint8_t{0x9f}}) {  // [x] and [_ x ...] (indefinite)
        std::vector<std::uint8_t> bytes(100'000, opener);
        bytes.push_back(0x00);
        const SaveDecodeResult decoded = DecodeSavedData(bytes);
        EXPECT_FALSE(decoded.record);
        EXPECT_EQ(decoded.error, "nested deeper than 16 levels");
    }
}

TEST(SaveCodecTest, NestingAtTheLimitStillDecodes) {
    json nested = 0;
    for (int depth = 1; depth < kMaxSaveNesting; ++depth) {
        nested = json::array({nested});
    }
    const SaveDecodeResult decoded = DecodeDocument(json{{"installedCP", nested}});
    ASSERT_TRUE(decoded.record);
    EXPECT_TRUE(decoded.record->installedCP.empty());
}

// Any single flipped bit gives either a refusal or a record whose every value is in range, so encoding
// it again and decoding that gives the same record without complaint.
TEST(SaveCodecTest, EverySingleBitFlipDecodesSafely) {
    // Every kind of field, with few map entries so that each byte can be tried.
    SavedData sample = testkit::FullRecord();
    std::erase_if(sample.starsAchieved, [](const auto& entry) { return entry.first != "Level1"; });
    std::erase_if(sample.lastBuyTimer, [](const auto& entry) { return entry.first != "Cabe_amount"; });
    std::erase_if(sample.nextBuyTimer, [](const auto& entry) { return entry.first != "Mangkok"; });
    std::erase_if(sample.amounts, [](const auto& entry) { return entry.first != "Mirot"; });
    std::erase_if(sample.refillTime, [](const auto& entry) { return entry.first != "Mirot"; });
    const std::vector<std::uint8_t> record = EncodeSavedData(sample);
    int refusals = 0;
    for (std::size_t index = 0; index < record.size(); ++index) {
        std::vector<std::uint8_t> flipped = record;
        flipped[index] ^= static_cast<std::uint8_t>(1u << (index % 8));
        const SaveDecodeResult decoded = DecodeSavedData(flipped);
        if (!decoded.record) {
            ++refusals;
            continue;
        }
        const SaveDecodeResult again = DecodeSavedData(EncodeSavedData(*decoded.record));
        ASSERT_TRUE(again.record);
        EXPECT_TRUE(again.skipped.empty()) << "byte " << index << ": " << again.skipped.front();
        EXPECT_EQ(*again.record, *decoded.record);
    }
    EXPECT_GT(refusals, 0);
}

}  // namespace
}  // namespace sarvoli
