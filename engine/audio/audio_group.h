#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The mixer's groups. Music and SFX route into Master.
enum class AudioGroup { Master, Music, Sfx };

// "Master", "Music" or "SFX".
std::string_view AudioGroupName(AudioGroup group);
// The group with that exact name, if any.
std::optional<AudioGroup> AudioGroupFromName(std::string_view name);

}  // namespace engine
