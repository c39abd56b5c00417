/*
 * Checks that a SavedData survives the trip to CBOR bytes and back through EncodeSavedData and
 * DecodeSavedData. A decode ends either in a refusal, with no record and an error text, or in a
 * record, with a line in skipped for what was left out. Many tests encode testkit::FullRecord,
 * parse the bytes into a json document, spoil part of it and decode the result. Input that such a
 * document cannot express, such as a repeated key, is put together from bytes with CborMap and
 * CborNegative.
 */
#include "game/core/save_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/game/full_record.h"

namespace sarvoli {
namespace {

using nlohmann::json;

// Parses the writer's bytes with the json library, so a test can inspect or change fields by name.
// from_cbor throws on malformed bytes, which fails the calling test.
json DocumentOf(const SavedData& record) {
    return json::from_cbor(EncodeSavedData(record));
}

// A json object keeps its keys sorted and unique, so the reader receives them in byte order,
// whatever order the test set them in, and never sees a repeated key this way.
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
    // Equal sizes together with the loop below show that the two sets of 28 names are the same: an
    // extra key would break the size, a renamed one the lookup.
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
                          {"starsAchieved", {{"Level01", 3}}},
                          {"token", 6},
                          {"toppings", {{"Cabe", false}, {"Kerupuk", true}, {"Mirot", true}}},
                          {"totalTimePlayed", 412.5f},
                          {"upgradeStat", json::object()}};
    const SaveDecodeResult decoded = DecodeDocument(example);
    ASSERT_TRUE(decoded.record);
    EXPECT_TRUE(decoded.skipped.empty()) << decoded.skipped.front();
    // The ticks can be checked by hand: the two Kerupuk_refill values differ by 9,000,000,000,
    // which at 10,000,000 ticks a second is 900 seconds, the 15 minutes from 10:00 to 10:15.
    // nextLivesAdd lies 3,000,000,000 ticks after the first, which is 5 minutes.
    EXPECT_EQ(decoded.record->lastBuyTimer.at("Kerupuk_refill"), engine::DateTime(2026, 1, 1, 10, 0, 0));
    EXPECT_EQ(decoded.record->nextBuyTimer.at("Kerupuk_refill"), engine::DateTime(2026, 1, 1, 10, 15, 0));
    EXPECT_EQ(decoded.record->nextLivesAdd, engine::DateTime(2026, 1, 1, 10, 5, 0));
    EXPECT_EQ(decoded.record->refillTime.at("Mirot"), 11.0f);
    // to_cbor writes an object in the byte order of its keys, capitals first, so BonusToken comes
    // before allTimeCustServe. The writer has to use the same order and the same number widths for
    // the bytes to match.
    EXPECT_EQ(EncodeSavedData(*decoded.record), json::to_cbor(example)) << "the writer emits the same bytes";
}

// Four ways for a field to be wrong: a text for a number, a number for a flag, a list for a map,
// and no value at all. Each costs that field alone; token and installedCP still load as stored.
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
    EXPECT_EQ(decoded.record->maxBowl, 0);
    EXPECT_EQ(decoded.record->token, 42);
    EXPECT_EQ(decoded.record->installedCP, testkit::FullRecord().installedCP);
    // The lines come in the reader's own field order, which agrees with the list in
    // RecordIsACborMapKeyedByFieldNames, and not in the sorted order of the document, where
    // maxBowl would come first. Reordering the fields in the reader breaks this comparison.
    EXPECT_EQ(decoded.skipped,
              (std::vector<std::string>{"starsAchieved: array is not a map",
                                        "money: string is not an integer in -2147483648..2147483647",
                                        "maxBowl: missing", "rated: 1 is not true or false"}));
}

// Inside a map or a list the damage stays with the entry: a bad one is dropped with its own line
// in skipped. The list closes over the gap, so a.b and c.d end up side by side.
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

// Every stored number is outside input: a value that no field's type can hold (a counter beyond 32 bits,
// a fraction for a count, a date before year 1, a float that is not finite) is refused.
TEST_P(SaveCodecRangeTest, RefusesTheValue) {
    const OutOfRange& bad = GetParam();
    // An empty map still decodes, with each field missing, so this gives the fallback values
    // without naming them here. value() throws if the reader refuses the map instead.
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
    // The result is encoded again so that the field can be looked up by its name as a string,
    // which the members of SavedData do not allow.
    const json reread = DocumentOf(*decoded.record);
    if (bad.entry) {
        EXPECT_FALSE(reread[bad.field].contains(bad.entry));
    } else {
        EXPECT_EQ(reread[bad.field], DocumentOf(defaults)[bad.field]);
    }
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

// Several integers sit one step outside their range: 2,147,483,648 is the largest int plus one,
// and a date may be neither -1 nor kMaxTicks + 1. 1e300 is a finite double but far beyond a
// float's 3.4e38, so it has to be caught before it is narrowed. NaN and the infinities reach the
// reader because CBOR, unlike JSON text, can carry them.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SaveCodecRangeTest,
    ::testing::Values(
        OutOfRange{"money", nullptr, 2'147'483'648LL}, OutOfRange{"money", nullptr, -2'147'483'649LL},
        OutOfRange{"token", nullptr, std::numeric_limits<std::uint64_t>::max()},
        OutOfRange{"lives", nullptr, std::numeric_limits<std::int64_t>::min()},
        OutOfRange{"money", nullptr, 12.5}, OutOfRange{"lang", nullptr, true},
        OutOfRange{"totalTimePlayed", nullptr, kNaN}, OutOfRange{"totalTimePlayed", nullptr, kInfinity},
        OutOfRange{"totalTimePlayed", nullptr, 1e300}, OutOfRange{"totalTimePlayed", nullptr, -1e300},
        OutOfRange{"nextAdTime", nullptr, -1},
        OutOfRange{"nextAdTime", nullptr, engine::DateTime::kMaxTicks + 1},
        OutOfRange{"refillTime", "Mirot", -kInfinity}, OutOfRange{"amounts", "Mirot", 2'147'483'648LL},
        OutOfRange{"starsAchieved", "Level01", 0.5},
        OutOfRange{"currentAmountLevel", "Cabe", -2'147'483'649LL},
        OutOfRange{"currentRefillTimeLevel", "Cabe", "1"},
        OutOfRange{"nextBuyTimer", "Mangkok", -kInfinity}));

TEST(SaveCodecTest, RefusesWhatIsNotARecord) {
    const std::vector<std::uint8_t> record = EncodeSavedData(testkit::FullRecord());
    const std::vector<std::uint8_t> truncated(record.begin(), record.end() - 1);
    // A zero byte is a complete CBOR integer of its own, so this input is a whole record followed
    // by a second item. The reader has to insist that the input ends with the map.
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

// Recursing through 100,000 levels could exhaust the stack, so the depth has to be judged on the
// raw bytes first. With 0x81 the input is a well-formed tower of one-element lists around a 0.
// With 0x9f no list is closed, so the input is incomplete too, and the expected error shows that
// the depth is reported first.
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
    // The loop adds kMaxSaveNesting - 1 lists and the map around them is the last level: a limit
    // of 16 gives 15 lists and one map.
    for (int depth = 1; depth < kMaxSaveNesting; ++depth) {
        nested = json::array({nested});
    }
    // The inner pair starts with a string, so the braces make an object and not a list. The one
    // entry of installedCP is itself a list and no text, so it is dropped and the ids come back
    // empty.
    const SaveDecodeResult decoded = DecodeDocument(json{{"installedCP", nested}});
    ASSERT_TRUE(decoded.record);
    EXPECT_TRUE(decoded.record->installedCP.empty());
}

// Any single flipped bit gives either a refusal or a record whose every value is in range, so encoding
// it again and decoding that gives the same record without complaint.
TEST(SaveCodecTest, EverySingleBitFlipDecodesSafely) {
    // Every kind of field, with few map entries so that each byte can be tried.
    SavedData sample = testkit::FullRecord();
    std::erase_if(sample.starsAchieved, [](const auto& entry) { return entry.first != "Level01"; });
    std::erase_if(sample.lastBuyTimer, [](const auto& entry) { return entry.first != "Cabe_amount"; });
    std::erase_if(sample.nextBuyTimer, [](const auto& entry) { return entry.first != "Mangkok"; });
    std::erase_if(sample.amounts, [](const auto& entry) { return entry.first != "Mirot"; });
    std::erase_if(sample.refillTime, [](const auto& entry) { return entry.first != "Mirot"; });
    const std::vector<std::uint8_t> record = EncodeSavedData(sample);
    int refusals = 0;
    for (std::size_t index = 0; index < record.size(); ++index) {
        std::vector<std::uint8_t> flipped = record;
        // One bit in each byte is flipped, the one numbered index % 8: bit 0 in byte 0, bit 3 in
        // byte 11. Neighbouring bytes thus have different bits changed.
        flipped[index] ^= static_cast<std::uint8_t>(1u << (index % 8));
        const SaveDecodeResult decoded = DecodeSavedData(flipped);
        // A refusal is a correct outcome. A record that does come back may differ from the sample,
        // since a changed number can still be valid, so it is compared with its own second
        // reading.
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

// A record with every field at one end of its type, as the store could hold it (a level that ends below
// zero leaves a negative wallet; a saturated counter sits at the top).
SavedData RecordAtExtremes(bool highest) {
    const int whole = highest ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    // lowest() and not min(), which for a float is the smallest positive normal value and no
    // negative end.
    const float real = highest ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    const engine::DateTime time = highest ? engine::DateTime::MaxValue() : engine::DateTime::MinValue();
    const std::string name = highest ? "Kerupuk \xf0\x9f\x8d\x9c \xc3\xa9 \xe2\x82\xac" : "";
    SavedData record;
    record.toppings[name] = highest;
    record.amounts[name] = whole;
    record.refillTime[name] = real;
    // Two values that are easily lost on the way: the smallest subnormal float, which becomes 0 if
    // it is flushed, and minus zero, which compares equal to 0 and is therefore also checked by
    // its sign in the test below.
    record.refillTime["tiny"] = highest ? std::numeric_limits<float>::denorm_min() : -0.0f;
    record.lastBuyTimer[name] = time;
    record.nextBuyTimer[name] = time;
    record.upgradeStat[name] = highest;
    record.starsAchieved[name] = whole;
    record.money = whole;
    record.token = whole;
    record.lives = whole;
    record.maxBowl = whole;
    record.totalTimePlayed = real;
    record.currentAmountLevel[name] = whole;
    record.currentRefillTimeLevel[name] = whole;
    record.lang = whole;
    record.nextAdTime = time;
    record.nextLivesAdd = time;
    record.nextFBShareTime = time;
    record.BonusToken = whole;
    record.rated = highest;
    record.menuTutsDone = highest;
    record.gameTutsDone = highest;
    record.comboExplain = highest;
    record.googlePrefLogged = highest;
    record.levelFinished = whole;
    record.installedCP = {name, std::string(300, 'x')};
    record.allTimeRevenue = whole;
    record.allTimeCustServe = whole;
    return record;
}

class SaveCodecExtremesTest : public ::testing::TestWithParam<bool> {};

// Whatever the writer writes, the reader gives back exactly and without a complaint.
TEST_P(SaveCodecExtremesTest, EveryFieldAtTheEndOfItsTypeComesBackExactly) {
    const SavedData record = RecordAtExtremes(GetParam());
    const std::vector<std::uint8_t> bytes = EncodeSavedData(record);
    const SaveDecodeResult decoded = DecodeSavedData(bytes);
    ASSERT_TRUE(decoded.record) << decoded.error;
    EXPECT_TRUE(decoded.skipped.empty()) << decoded.skipped.front();
    EXPECT_EQ(*decoded.record, record);
    EXPECT_EQ(std::signbit(decoded.record->refillTime.at("tiny")),
              std::signbit(record.refillTime.at("tiny")));
    EXPECT_EQ(EncodeSavedData(*decoded.record), bytes);
}

INSTANTIATE_TEST_SUITE_P(Ends, SaveCodecExtremesTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Highest") : std::string("Lowest");
                         });

// Texts that are not UTF-8, each in a map key and in the list of package ids.
const std::vector<std::string> kNotUtf8 = {
    "\x80",              // a continuation byte alone
    "\xc3",              // a lead byte without its continuation
    "\xc0\xaf",          // an overlong "/"
    "\xe0\x80\xaf",      // an overlong "/" in three bytes
    "\xed\xa0\x80",      // a surrogate
    "\xf4\x90\x80\x80",  // beyond U+10FFFF
    "\xff",
    "Level\xfe"
    "1",
};

// A json string can hold any bytes and to_cbor writes them unchecked, so the bad text does arrive
// at the reader. Each text gets a fresh document; the two skipped lines stand for the map key and
// the list entry.
TEST(SaveCodecTest, TextsThatAreNotUtf8AreLeftOutOnReading) {
    for (const std::string& bad : kNotUtf8) {
        json document = DocumentOf(testkit::FullRecord());
        document["starsAchieved"][bad] = 3;
        document["installedCP"].push_back(bad);
        const SaveDecodeResult decoded = DecodeDocument(document);
        ASSERT_TRUE(decoded.record);
        EXPECT_EQ(decoded.record->starsAchieved, testkit::FullRecord().starsAchieved);
        EXPECT_EQ(decoded.record->installedCP, testkit::FullRecord().installedCP);
        EXPECT_EQ(decoded.skipped.size(), 2u);
    }
}

// Here all the bad texts go into one record. That skipped is empty shows that the writer left them
// out: had it written them, the reader would have dropped them and said so.
TEST(SaveCodecTest, TextsThatAreNotUtf8AreNeverWritten) {
    SavedData record = testkit::FullRecord();
    for (const std::string& bad : kNotUtf8) {
        record.toppings[bad] = true;
        record.installedCP.push_back(bad);
    }
    const SaveDecodeResult decoded = DecodeSavedData(EncodeSavedData(record));
    ASSERT_TRUE(decoded.record);
    EXPECT_TRUE(decoded.skipped.empty()) << decoded.skipped.front();
    EXPECT_EQ(*decoded.record, testkit::FullRecord());
}

// The CBOR of a map with these entries in this order, repeated keys included (a json object cannot hold
// them); at most 23 entries.
std::vector<std::uint8_t> CborMap(
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& entries) {
    // The low five bits of a map's first byte hold the count up to 23, and 24 upwards announces a
    // length in the bytes that follow. Two entries give 0xa2.
    std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(0xa0 + entries.size())};
    for (const auto& [key, value] : entries) {
        const std::vector<std::uint8_t> encodedKey = json::to_cbor(key);
        bytes.insert(bytes.end(), encodedKey.begin(), encodedKey.end());
        bytes.insert(bytes.end(), value.begin(), value.end());
    }
    return bytes;
}

// A CBOR negative integer -1 - n whose n is eight bytes long (0x3b), big-endian.
std::vector<std::uint8_t> CborNegative(std::uint64_t n) {
    std::vector<std::uint8_t> bytes = {0x3b};
    // shift has to be signed: it goes 56, 48, down to 0, and the loop ends when it reaches -8. For
    // n = 1 the result is 0x3b, seven zero bytes and 0x01.
    for (int shift = 56; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(n >> shift));
    }
    return bytes;
}

// CBOR reaches down to -2^64, below any 64-bit integer: such a value is out of every integer field's range
// like any other, never wrapped round into one (-18446744073709451616 once loaded as 100000).
TEST(SaveCodecTest, IntegersBelowEverySixtyFourBitIntegerAreRefused) {
    struct Case {
        std::uint64_t n;
        const char* shown;
    };
    // The second n is 2^63 and gives -2^63 - 1, the first value below the 64-bit integers; the
    // third gives -2^64, the lowest a plain CBOR integer can express.
    const std::vector<Case> cases = {
        {18'446'744'073'709'451'615ULL, "-18446744073709451616"},
        {9'223'372'036'854'775'808ULL, "-9223372036854775809"},
        {std::numeric_limits<std::uint64_t>::max(), "-18446744073709551616"},
    };
    for (const Case& c : cases) {
        const SaveDecodeResult decoded =
            DecodeSavedData(CborMap({{"money", CborNegative(c.n)}, {"nextAdTime", CborNegative(c.n)}}));
        ASSERT_TRUE(decoded.record) << decoded.error;
        EXPECT_EQ(decoded.record->money, 0);
        EXPECT_EQ(decoded.record->nextAdTime, engine::DateTime());
        const std::string shown = c.shown;
        // The line is searched for and the list is not compared as a whole, because the 26 fields
        // absent from this small map are reported as missing too.
        EXPECT_NE(std::ranges::find(decoded.skipped,
                                    "money: " + shown + " is not an integer in " + "-2147483648..2147483647"),
                  decoded.skipped.end());
        EXPECT_NE(std::ranges::find_if(decoded.skipped,
                                       [&shown](const std::string& line) {
                                           return line.starts_with("nextAdTime: " + shown + " is not");
                                       }),
                  decoded.skipped.end());
    }
    // A float field holds such a number as the number it is.
    const SaveDecodeResult decoded =
        DecodeSavedData(CborMap({{"totalTimePlayed", CborNegative(1ULL << 63)}}));
    ASSERT_TRUE(decoded.record);
    // The value sent is -2^63 - 1, which a float cannot hold exactly; the nearest one is -2^63,
    // the number written here.
    EXPECT_EQ(decoded.record->totalTimePlayed, -9.223372036854775808e18f);
}

// A map that names a key twice says two things; the record is refused rather than one of them guessed.
TEST(SaveCodecTest, AMapNamingAKeyTwiceIsRefused) {
    const auto one = json::to_cbor(1);
    const auto three = json::to_cbor(3);
    const std::vector<std::vector<std::uint8_t>> refused = {
        CborMap({{"money", one}, {"money", three}}),
        CborMap({{"starsAchieved", CborMap({{"Level01", one}, {"Level01", three}})}}),
    };
    for (const auto& bytes : refused) {
        const SaveDecodeResult decoded = DecodeSavedData(bytes);
        EXPECT_FALSE(decoded.record);
        EXPECT_EQ(decoded.error, "a map names the same key twice");
    }
    // Cabe stands in two different maps here, so the keys already met have to be kept apart for
    // each map.
    const SaveDecodeResult decoded = DecodeSavedData(
        CborMap({{"amounts", CborMap({{"Cabe", one}})}, {"starsAchieved", CborMap({{"Cabe", three}})}}));
    ASSERT_TRUE(decoded.record) << "the same key in two maps is no repeat";
    EXPECT_EQ(decoded.record->amounts.at("Cabe"), 1);
    EXPECT_EQ(decoded.record->starsAchieved.at("Cabe"), 3);
}

}  // namespace
}  // namespace sarvoli
