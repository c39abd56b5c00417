/*
 * Gives each saved-game status its enumerator's spelling, as a view of a string literal that stays
 * valid for the whole run; a value outside the enumeration reads as InternalError.
 */
#include "platform/playgames/games_service.h"

namespace platform {

std::string_view StatusName(SavedGameStatus status) {
    switch (status) {
        case SavedGameStatus::Success:
            return "Success";
        case SavedGameStatus::NotAuthorized:
            return "NotAuthorized";
        case SavedGameStatus::NotFound:
            return "NotFound";
        case SavedGameStatus::NetworkError:
            return "NetworkError";
        case SavedGameStatus::InternalError:
            return "InternalError";
    }
    return "InternalError";
}

}  // namespace platform
