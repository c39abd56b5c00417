/*
 * Builds a large saved record in memory for tests that need one with its fields filled. The values
 * are computed from loop indices and one fixed date, so repeated calls give equal records.
 */
#pragma once

#include <fmt/format.h>

#include "engine/core/date_time.h"
#include "engine/core/time_span.h"
#include "game/core/topping.h"
#include "game/core/upgrade_mode.h"
#include "game/model/saved_data.h"

namespace sarvoli::testkit {

// A record as large as a player who has played a lot makes it: every sold item, 20 running timers,
// 200 star results, every field away from its default, date-times with odd ticks so that rounding shows.
inline SavedData FullRecord() {
    SavedData record;
    const engine::DateTime base = *engine::DateTime::FromComponents(2026, 3, 14, 15, 9, 26);
    for (int index = 0; index < 11; ++index) {
        const std::string name(ToppingName(static_cast<Topping>(index)));
        record.toppings[name] = index % 2 == 0;
        // Runs through 6, 8, 10, 12, 14, 16 and starts again at index 6.
        record.amounts[name] = 6 + 2 * (index % 6);
        record.refillTime[name] = 12.0f - static_cast<float>(index % 6) - 0.25f;
        record.currentAmountLevel[name] = index % 6;
        record.currentRefillTimeLevel[name] = (index + 3) % 6;
    }
    for (int index = 0; index < 20; ++index) {
        const auto mode = static_cast<UpgradeMode>(index % 3);
        // Indices 0 to 18 give different pairs of topping and mode, because 11 and 3 share no
        // factor; with the bowl set key that makes 20 separate timers.
        const std::string key =
            index == 19 ? std::string(kBowlSetTimerKey) : TimerKey(static_cast<Topping>(index % 11), mode);
        record.lastBuyTimer[key] = base.AddTicks(index * 1'234'567 + 1);
        record.nextBuyTimer[key] = base.AddTicks(index * 7'654'321 + 3) + engine::TimeSpan::FromMinutes(15);
    }
    for (int level = 1; level <= 200; ++level) {
        // Stars cycle through 1, 2, 3, 0. The names are padded to two digits only, from Level01 to
        // Level200.
        record.starsAchieved[fmt::format("Level{:02}", level)] = level % 4;
    }
    record.money = 123'456;
    record.token = 42;
    record.lives = 7;
    record.maxBowl = 3;
    record.totalTimePlayed = 98'765.4321f;
    record.lang = 1;
    record.nextAdTime = base.AddTicks(1);
    // The largest date-time there is, so that the end of the range is covered too.
    record.nextLivesAdd = engine::DateTime::MaxValue();
    record.nextFBShareTime = base.AddTicks(-1);
    record.BonusToken = 9;
    record.rated = true;
    record.menuTutsDone = true;
    record.gameTutsDone = true;
    record.comboExplain = true;
    record.googlePrefLogged = true;
    record.levelFinished = 201;
    record.installedCP = {"studio.sarvoli.other", "com.example.puzzle"};
    record.allTimeRevenue = 2'000'000'000;
    record.allTimeCustServe = 31'337;
    return record;
}

}  // namespace sarvoli::testkit
