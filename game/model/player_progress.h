#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "game/model/item_progress.h"
#include "game/model/purchase_waits.h"
#include "game/model/saved_data.h"

namespace sarvoli {

// Everything the player owns and has achieved beside the items themselves: the wallet, the two upgrade
// ladders and each item's place on them, the purchases waiting, the stars of every level, the tutorial
// and prompt flags and the waits the game sets itself. The items' own progress (owned, stock, refill)
// stays with each item; the conversions below take the items beside it.
//
// Units: money in thousands, `token` = gems, date-times are local device times (minimum = never set).
struct PlayerProgress {
    int money = 0;
    int token = 0;
    int lives = 0;                // clean bowls; refilled up to 5, bonuses may raise it further
    double minutesAddLives = 15;  // minutes per refilled life
    int allTimeRevenue = 400;
    int allTimeCustServe = 0;
    int maxBowl = 1;                                    // bowls the counter holds
    std::map<std::string, int> currentAmountLevel;      // AMOUNT track level 0..5 by item name; missing = 0
    std::map<std::string, int> currentRefillTimeLevel;  // REFILL track level 0..5 by item name; missing = 0
    std::array<int, 6> amountUpgrade = {6, 8, 10, 12, 14, 16};       // stock amount at each AMOUNT level
    std::array<float, 6> refillTimeUpgrade = {12, 11, 10, 9, 8, 7};  // refill seconds at each REFILL level
    int lang = 1;                                                    // 0 Indonesian, 1 English
    PurchaseTimes lastBuyTimer;                // start of each running purchase, by timer key
    PurchaseTimes nextBuyTimer;                // completion of each running purchase, by timer key
    std::map<std::string, int> starsAchieved;  // best stars 0..3 by level name ("Level3")
    engine::DateTime nextAdTime;               // earliest next rewarded video
    engine::DateTime nextFBShareTime;          // earliest next share bonus
    engine::DateTime nextLivesAdd;             // when the next life is added
    int BonusToken = 0;
    int levelFinished = 1;  // highest playable level number
    bool rated = false;
    bool gameTutsDone = false;
    bool menuTutsDone = false;
    bool comboExplain = false;
    bool googlePrefLogged = false;
    std::vector<std::string> installedCP;  // package ids of promoted games already opened
};

// The save record of `progress` after `totalTimePlayed` seconds of play, without any item yet.
SavedData SaveRecordOf(const PlayerProgress& progress, float totalTimePlayed);
// Puts one item's progress into the record, under its name.
void WriteItem(SavedData& record, std::string_view name, const ItemProgress& item);

// Takes every value of the record that the progress keeps (all but the played time, which the caller
// counts, and the items).
void ReadSaveRecord(const SavedData& record, PlayerProgress& progress);
// Takes one item's progress from the record; a value the record does not hold for that name (a damaged
// record) is left as it was.
void ReadItem(const SavedData& record, const std::string& name, ItemProgress& item);

// Both directions for a whole catalogue: `items` is any list of records that carry an ItemProgress and
// answer Name().
template <class Items>
SavedData SaveRecordOf(const PlayerProgress& progress, const Items& items, float totalTimePlayed) {
    SavedData record = SaveRecordOf(progress, totalTimePlayed);
    for (const auto& item : items) {
        WriteItem(record, item.Name(), item);
    }
    return record;
}

template <class Items>
void ReadSaveRecord(const SavedData& record, PlayerProgress& progress, Items& items) {
    ReadSaveRecord(record, progress);
    for (auto& item : items) {
        ReadItem(record, std::string(item.Name()), item);
    }
}

}  // namespace sarvoli
