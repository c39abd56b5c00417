#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/time_span.h"
#include "game/model/saved_data.h"

namespace sarvoli {

// What the progress store does to a record before it applies it. The save file gives back every value the
// store wrote, but a record also comes from outside (an edited file, the cloud, a device whose clock was
// wrong), and some values would stop the game. Each function changes only such values and returns one
// line per change, for the log.

// Values no game could reach that would index a table out of range or leave the player stuck: the
// language index into 0..1, stars into 0..3, upgrade levels into 0..5, stock amounts and refill times at
// least 0, at least one bowl and level 1 playable.
std::vector<std::string> KeepPlayable(SavedData& record);

// How long the waits last that the game starts itself.
struct PlayerWaits {
    // The longest wait between rewarded videos any configuration may set: the record may have been saved
    // under another run's configuration, and this run's may not have arrived yet.
    engine::TimeSpan betweenAds;
    engine::TimeSpan perLifeAdded;  // the lives refill period
};

// Date-times ahead of the clock by more than the game ever sets them (the clock was set forward, then
// back) would block the player for as long as the clock was wrong. The next rewarded video comes back to
// at most the longest ad wait from now, the next life to at most one refill period from now, and a
// purchase or upgrade that started in the future starts again now with its own wait (completion − start).
std::vector<std::string> BringFutureTimesBack(SavedData& record, engine::DateTime now, PlayerWaits waits);

// The first few lines joined with "; " and the number of the others, so that a hostile record with
// thousands of bad entries gives one readable log line.
std::string ListForLog(const std::vector<std::string>& lines);

}  // namespace sarvoli
