/*
 * Checks that a player's progress and the saved record convert into each other without loss.
 * ReadSaveRecord copies a record into the progress and, when given, into the catalogue's items;
 * SaveRecordOf builds a record from the same parts plus the played time. Items are matched by name
 * against three separate maps in the record, for ownership, amount and refill time. The tests
 * compare whole records after a round trip, then single fields, then records with entries missing
 * or unknown.
 */
#include "game/model/player_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time_span.h"

namespace sarvoli {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// An item as the catalogue keeps one: its progress and its name.
struct NamedItem : ItemProgress {
    std::string name;

    NamedItem(std::string itemName, ItemProgress progress)
        : ItemProgress(progress), name(std::move(itemName)) {}
    // The name is the key under which an item's values stand in the record's maps, so it must
    // match them exactly.
    std::string_view Name() const { return name; }
};

const DateTime kBase = *DateTime::FromComponents(2026, 3, 14, 15, 9, 26);

// A record with every value away from a fresh one's, date-times with odd ticks so that rounding shows.
SavedData PlayedRecord() {
    // The field upgradeStat is left empty because SaveRecordOf writes nothing into it. A value
    // here would make the round-trip comparison fail.
    SavedData record;
    record.toppings = {{"Mirot", true}, {"Kerupuk", false}, {"Cabe", true}};
    record.amounts = {{"Mirot", 10}, {"Kerupuk", 6}, {"Cabe", 16}};
    record.refillTime = {{"Mirot", 9.75f}, {"Kerupuk", 12}, {"Cabe", 7}};
    record.lastBuyTimer = {{"Kerupuk_buy", kBase.AddTicks(1)}, {"Mangkok", kBase.AddTicks(3)}};
    record.nextBuyTimer = {{"Kerupuk_buy", kBase.AddMinutes(15)}, {"Mangkok", kBase.AddMinutes(60)}};
    record.starsAchieved = {{"Level1", 3}, {"Level2", 1}};
    record.money = 123'456;
    record.token = 42;
    record.lives = 7;
    record.maxBowl = 3;
    record.totalTimePlayed = 98'765.4321f;
    record.currentAmountLevel = {{"Mirot", 2}, {"Cabe", 5}};
    record.currentRefillTimeLevel = {{"Mirot", 3}};
    record.lang = 0;
    record.nextAdTime = kBase.AddTicks(7);
    // The largest date has no room above it, so any rounding up or added offset on the way would
    // show here.
    record.nextLivesAdd = DateTime::MaxValue();
    record.nextFBShareTime = kBase.AddTicks(-1);
    record.BonusToken = 9;
    record.rated = true;
    record.menuTutsDone = true;
    record.gameTutsDone = true;
    record.comboExplain = true;
    record.googlePrefLogged = true;
    record.levelFinished = 12;
    record.installedCP = {"studio.sarvoli.other", "com.example.puzzle"};
    record.allTimeRevenue = 2'000'000'000;
    record.allTimeCustServe = 31'337;
    return record;
}

// These names must be the same three that PlayedRecord uses. A name missing here would drop its
// entries from the written record, and an extra one would add entries the original lacks.
std::vector<NamedItem> FreshItems() {
    return {{"Mirot", {}}, {"Kerupuk", {}}, {"Cabe", {}}};
}

TEST(PlayerProgressTest, ARecordReadAndWrittenAgainIsTheSameRecord) {
    const SavedData record = PlayedRecord();
    PlayerProgress progress;
    std::vector<NamedItem> items = FreshItems();
    ReadSaveRecord(record, progress, items);
    // The played time is passed in separately because reading a record does not put it into the
    // progress.
    EXPECT_EQ(SaveRecordOf(progress, items, record.totalTimePlayed), record);
}

TEST(PlayerProgressTest, ProgressWrittenAndReadAgainIsTheSameProgress) {
    PlayerProgress progress;
    // Without items, the record written next has no topping, amount or refill entries. It is
    // therefore compared with a second writing and not with PlayedRecord.
    ReadSaveRecord(PlayedRecord(), progress);
    const SavedData written = SaveRecordOf(progress, 5.5f);
    PlayerProgress read;
    // The ladders get values of their own before the read, so a read that reset or overwrote them
    // would be noticed.
    read.amountUpgrade = {1, 2, 3, 4, 5, 6};
    ReadSaveRecord(written, read);
    EXPECT_EQ(SaveRecordOf(read, 5.5f), written);
    EXPECT_EQ(written.totalTimePlayed, 5.5f) << "the played time is the caller's";
    EXPECT_EQ(read.amountUpgrade, (std::array<int, 6>{1, 2, 3, 4, 5, 6})) << "the ladders are not saved";
}

// The numbers all differ, as do the dates, so two fields swapped in the conversion cannot cancel
// out. A round trip alone would miss a swap made the same way in both directions.
TEST(PlayerProgressTest, EachValueGoesToItsOwnPlaceInTheRecord) {
    PlayerProgress progress;
    progress.money = 1;
    progress.token = 2;
    progress.lives = 3;
    progress.maxBowl = 4;
    progress.lang = 0;
    progress.BonusToken = 5;
    progress.levelFinished = 6;
    progress.allTimeRevenue = 7;
    progress.allTimeCustServe = 8;
    progress.nextAdTime = kBase.AddTicks(1);
    progress.nextLivesAdd = kBase.AddTicks(2);
    progress.nextFBShareTime = kBase.AddTicks(3);
    // Only one flag is set, so a flag copied into a neighbour's place fails one of the checks
    // below.
    progress.menuTutsDone = true;
    const SavedData record = SaveRecordOf(progress, 9);
    EXPECT_EQ(record.money, 1);
    EXPECT_EQ(record.token, 2);
    EXPECT_EQ(record.lives, 3);
    EXPECT_EQ(record.maxBowl, 4);
    EXPECT_EQ(record.lang, 0);
    EXPECT_EQ(record.BonusToken, 5);
    EXPECT_EQ(record.levelFinished, 6);
    EXPECT_EQ(record.allTimeRevenue, 7);
    EXPECT_EQ(record.allTimeCustServe, 8);
    EXPECT_EQ(record.nextAdTime, kBase.AddTicks(1));
    EXPECT_EQ(record.nextLivesAdd, kBase.AddTicks(2));
    EXPECT_EQ(record.nextFBShareTime, kBase.AddTicks(3));
    EXPECT_TRUE(record.menuTutsDone);
    EXPECT_FALSE(record.gameTutsDone);
    EXPECT_FALSE(record.comboExplain);
    EXPECT_TRUE(record.upgradeStat.empty()) << "kept only for the record's shape";
    EXPECT_TRUE(record.toppings.empty()) << "no item was given";
}

TEST(PlayerProgressTest, AnItemTheRecordDoesNotHoldKeepsItsOwnValues) {
    // Each value differs from those the records below hold for the item, so every field shows
    // whether it came from the record or was kept.
    const ItemProgress catalogue{true, 8, 11};
    struct Case {
        SavedData record;
        ItemProgress read;
    };
    const auto with = [](bool owned, int amount, float refill) {
        SavedData record;
        record.toppings["Cabe"] = owned;
        record.amounts["Cabe"] = amount;
        record.refillTime["Cabe"] = refill;
        return record;
    };
    SavedData ownedOnly;
    // A stored false must replace the catalogue's true; it is not the same as having no entry. The
    // amount and refill time have no entry here and stay 8 and 11.
    ownedOnly.toppings["Cabe"] = false;
    SavedData amountOnly;
    amountOnly.amounts["Cabe"] = 14;
    // The three maps are replaced whole on the next lines, so no entry for Cabe remains and the
    // item keeps all its values.
    SavedData otherItem = with(false, 16, 7);
    otherItem.toppings = {{"Kecap", false}};
    otherItem.amounts = {{"Kecap", 16}};
    otherItem.refillTime = {{"Kecap", 7}};
    const Case cases[] = {
        {with(false, 16, 7), {false, 16, 7}}, {SavedData{}, catalogue}, {ownedOnly, {false, 8, 11}},
        {amountOnly, {true, 14, 11}},         {otherItem, catalogue},
    };
    for (const Case& c : cases) {
        ItemProgress item = catalogue;
        ReadItem(c.record, "Cabe", item);
        EXPECT_EQ(item, c.read) << c.record.toppings.size() << " owned, " << c.record.amounts.size()
                                << " amounts, " << c.record.refillTime.size() << " refill times";
    }
}

TEST(PlayerProgressTest, OnlyTheCataloguesItemsAreWrittenAndRead) {
    SavedData record = PlayedRecord();
    record.toppings["Sold"] = true;  // an item no catalogue sells any more
    std::vector<NamedItem> items = FreshItems();
    PlayerProgress progress;
    ReadSaveRecord(record, progress, items);
    EXPECT_EQ(items[0], (ItemProgress{true, 10, 9.75f}));
    // The record is built anew from the items given, so an entry no item claims is lost at the
    // next save.
    const SavedData written = SaveRecordOf(progress, items, 0);
    EXPECT_FALSE(written.toppings.contains("Sold"));
    EXPECT_EQ(written.toppings.size(), 3u);
    EXPECT_EQ(written.amounts.size(), 3u);
    EXPECT_EQ(written.refillTime.size(), 3u);
}

}  // namespace
}  // namespace sarvoli
