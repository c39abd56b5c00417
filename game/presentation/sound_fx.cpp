/*
 * Turns effect ids into text; a value without a case yields its decimal number, so 7 gives "7".
 */
#include "game/presentation/sound_fx.h"

namespace sarvoli {

std::string SoundFxName(SoundFx id) {
    switch (id) {
        case SoundFx::Instant:
            return "Instant";
        case SoundFx::Error:
            return "Error";
        case SoundFx::Refused:
            return "Refused";
    }
    return std::to_string(static_cast<int>(id));
}

}  // namespace sarvoli
