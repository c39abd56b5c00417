#pragma once

#include <span>
#include <string>

#include "game/model/saved_data.h"

namespace sarvoli {

// No one plays a game for a hundred years: a played time beyond it, below zero or not a number at all
// was not written by a game that counts real play.
inline constexpr double kMaxPlayedSeconds = 100.0 * 365.25 * 24 * 60 * 60;

// Whether `seconds` can be the played time of a real game.
bool PlausiblePlayedTime(double seconds);

// Whether a record holds anything a player made: a level finished, a star, an item bought with money (one
// named in `soldForMoney`), an upgrade or a bowl set, or a purchase still running. A record without any of
// it (an empty map decodes to one) would only take the player's own progress away.
bool HoldsProgress(const SavedData& record, std::span<const std::string> soldForMoney);

// The cloud's version of the saved game as a save point finds it, before its bytes are read.
struct CloudVersion {
    bool written = false;      // something was ever written to it
    double playedSeconds = 0;  // the played time the version was committed with
};

// What a save point does about the cloud copy. The game decides only whether to write; conflicts between
// devices writing at once are still the games service's to resolve.
enum class CloudWrite {
    Write,             // this device's progress replaces the version
    WriteOverDamaged,  // the version is damaged: replaced, and the player told
    ReadFirst,         // played longer than here: its record decides (CloudWriteAfterReading)
    Keep,              // a usable copy played longer stays: it holds another device's progress
};

// A version never written to, or played no longer than this device, is replaced whatever it holds; one
// whose played time is no real one is damaged. Only a version played longer is worth reading.
CloudWrite ChooseCloudWrite(const CloudVersion& cloud, double localPlayedSeconds);

// How the version played longer turned out once read.
enum class CloudCopyRead {
    Failed,  // its bytes could not be read: nothing is known, so nothing is written over it
    Usable,  // a record with progress
    Damaged,
};

CloudWrite CloudWriteAfterReading(CloudCopyRead read);

}  // namespace sarvoli
