/*
 * Translates between the mixer's groups and their names in both directions; the lookup by name
 * compares against AudioGroupName, so the spellings are kept in one place.
 */
#include "engine/audio/audio_group.h"

#include <array>

namespace engine {

namespace {

// A group left out of this list cannot be found by name.
constexpr std::array kGroups = {AudioGroup::Master, AudioGroup::Music, AudioGroup::Sfx};

}  // namespace

std::string_view AudioGroupName(AudioGroup group) {
    switch (group) {
        case AudioGroup::Master:
            return "Master";
        case AudioGroup::Music:
            return "Music";
        case AudioGroup::Sfx:
            return "SFX";
    }
    return "Master";
}

std::optional<AudioGroup> AudioGroupFromName(std::string_view name) {
    for (AudioGroup group : kGroups) {
        if (AudioGroupName(group) == name) {
            return group;
        }
    }
    return std::nullopt;
}

}  // namespace engine
