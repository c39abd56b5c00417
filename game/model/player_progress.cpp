/*
 * Copies progress between the live PlayerProgress and SavedData, the record that gets saved.
 * SaveRecordOf and ReadSaveRecord mirror each other field by field, and WriteItem and ReadItem do
 * the same for one item, whose values sit in three maps under its name. A field added to only one
 * direction would not survive a save and load, so both lists have to change together.
 */
#include "game/model/player_progress.h"

namespace sarvoli {

SavedData SaveRecordOf(const PlayerProgress& progress, float totalTimePlayed) {
    // The item maps start empty and stay so until WriteItem is called for each item.
    SavedData record;
    record.totalTimePlayed = totalTimePlayed;
    record.money = progress.money;
    record.token = progress.token;
    record.lives = progress.lives;
    record.maxBowl = progress.maxBowl;
    record.currentAmountLevel = progress.currentAmountLevel;
    record.currentRefillTimeLevel = progress.currentRefillTimeLevel;
    record.lang = progress.lang;
    record.nextAdTime = progress.nextAdTime;
    record.nextLivesAdd = progress.nextLivesAdd;
    record.nextFBShareTime = progress.nextFBShareTime;
    record.BonusToken = progress.BonusToken;
    record.rated = progress.rated;
    record.menuTutsDone = progress.menuTutsDone;
    record.gameTutsDone = progress.gameTutsDone;
    record.comboExplain = progress.comboExplain;
    record.levelFinished = progress.levelFinished;
    record.googlePrefLogged = progress.googlePrefLogged;
    record.allTimeRevenue = progress.allTimeRevenue;
    record.allTimeCustServe = progress.allTimeCustServe;
    record.lastBuyTimer = progress.lastBuyTimer;
    record.nextBuyTimer = progress.nextBuyTimer;
    record.starsAchieved = progress.starsAchieved;
    record.installedCP = progress.installedCP;
    return record;
}

void WriteItem(SavedData& record, std::string_view name, const ItemProgress& item) {
    // The maps' operator[] needs a std::string, so the name is copied once for all three. Writing
    // the same item again replaces its values.
    const std::string key(name);
    record.toppings[key] = item.owned;
    record.amounts[key] = item.amount;
    record.refillTime[key] = item.refillTime;
}

// Every assignment is unconditional, so a default record would set money, lives and maxBowl to 0.
// The minutes per life and the two upgrade ladders are not in the record and keep their current
// values.
void ReadSaveRecord(const SavedData& record, PlayerProgress& progress) {
    progress.money = record.money;
    progress.token = record.token;
    progress.lives = record.lives;
    progress.maxBowl = record.maxBowl;
    progress.currentAmountLevel = record.currentAmountLevel;
    progress.currentRefillTimeLevel = record.currentRefillTimeLevel;
    progress.lang = record.lang;
    progress.nextAdTime = record.nextAdTime;
    progress.nextLivesAdd = record.nextLivesAdd;
    progress.nextFBShareTime = record.nextFBShareTime;
    progress.BonusToken = record.BonusToken;
    progress.rated = record.rated;
    progress.menuTutsDone = record.menuTutsDone;
    progress.gameTutsDone = record.gameTutsDone;
    progress.comboExplain = record.comboExplain;
    progress.levelFinished = record.levelFinished;
    progress.googlePrefLogged = record.googlePrefLogged;
    progress.allTimeRevenue = record.allTimeRevenue;
    progress.allTimeCustServe = record.allTimeCustServe;
    progress.lastBuyTimer = record.lastBuyTimer;
    progress.nextBuyTimer = record.nextBuyTimer;
    progress.starsAchieved = record.starsAchieved;
    progress.installedCP = record.installedCP;
}

namespace {

// Uses find because operator[] cannot be called on a const map, and because a missing name must
// leave `into` untouched rather than turn it into false or 0.
template <class Value>
void TakeIfHeld(const std::map<std::string, Value>& values, const std::string& name, Value& into) {
    if (const auto found = values.find(name); found != values.end()) {
        into = found->second;
    }
}

}  // namespace

void ReadItem(const SavedData& record, const std::string& name, ItemProgress& item) {
    // Each value is looked up on its own: a record that holds only an item's amount changes that
    // and leaves the other two.
    TakeIfHeld(record.toppings, name, item.owned);
    TakeIfHeld(record.amounts, name, item.amount);
    TakeIfHeld(record.refillTime, name, item.refillTime);
}

}  // namespace sarvoli
