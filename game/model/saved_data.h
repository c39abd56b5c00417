#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace sarvoli {

// The persisted progress record: what the progress store copies itself into before writing the save file
// (and the cloud saved game, which holds the same bytes), and what it applies after reading one. Created
// with every map and the list empty and every number zero. The byte format is in docs/save-format.md.
struct SavedData {
    std::map<std::string, bool> toppings;                  // owned, by item name
    std::map<std::string, int> amounts;                    // stock amount, by item name
    std::map<std::string, float> refillTime;               // refill seconds, by item name
    std::map<std::string, engine::DateTime> lastBuyTimer;  // start of each running purchase, by timer key
    std::map<std::string, engine::DateTime> nextBuyTimer;  // completion of each running purchase
    std::map<std::string, bool> upgradeStat;   // always empty; kept so that the record keeps its shape
    std::map<std::string, int> starsAchieved;  // best stars 0..3, by level name
    int money = 0;                             // thousands
    int token = 0;                             // gems
    int lives = 0;
    int maxBowl = 0;
    float totalTimePlayed = 0;                          // seconds
    std::map<std::string, int> currentAmountLevel;      // AMOUNT track level 0..5, by item name
    std::map<std::string, int> currentRefillTimeLevel;  // REFILL track level 0..5, by item name
    int lang = 0;                                       // 0 Indonesian, 1 English
    engine::DateTime nextAdTime;
    engine::DateTime nextLivesAdd;
    engine::DateTime nextFBShareTime;
    int BonusToken = 0;
    bool rated = false;
    bool menuTutsDone = false;
    bool gameTutsDone = false;
    bool comboExplain = false;
    bool googlePrefLogged = false;
    int levelFinished = 0;                 // highest playable level
    std::vector<std::string> installedCP;  // promoted package ids already opened
    int allTimeRevenue = 0;                // thousands
    int allTimeCustServe = 0;

    bool operator==(const SavedData&) const = default;
};

}  // namespace sarvoli
