/*
 * Picks a background set by the clock's hour, draws one template from it and builds that as a
 * child object. Start runs the whole path: ForHour turns the hour into a time of day, SetFor turns
 * that into a list, and index keeps the draw for the debug line. An empty set builds nothing and
 * leaves index unchanged.
 */
#include "game/level/background_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {

BackgroundHandler::TimeOfDay BackgroundHandler::ForHour(int hour) {
    if (hour >= 16 && hour <= 18) {
        return TimeOfDay::Noon;
    }
    if (hour >= 7 && hour <= 15) {
        return TimeOfDay::Day;
    }
    // Both ends of the night land here: 19 to 23 and 0 to 6.
    return TimeOfDay::Night;
}

const std::vector<engine::Template>& BackgroundHandler::SetFor(TimeOfDay time) const {
    switch (time) {
        case TimeOfDay::Day:
            return backgroundDay;
        case TimeOfDay::Noon:
            return backgroundNoon;
        case TimeOfDay::Night:
            break;
    }
    return backgroundNight;
}

void BackgroundHandler::Start() {
    const int hour = world().clock().Now().Hour();
    const std::vector<engine::Template>& choices = SetFor(ForHour(hour));
    if (!choices.empty()) {
        // The draw must stay below size(), because index subscripts choices directly.
        index = world().random().Range(0, static_cast<int>(choices.size()));
        if (engine::GameObject* picture = world().Instantiate(choices[index], &gameObject())) {
            picture->transform().SetLocalRotation(0);
            picture->transform().SetPosition({0, 0});
            picture->transform().SetLocalScale({1, 1});
        }
    }
    const ProgressManager* store = SessionOf(world()).Progress();
    if (store && store->debugMode) {
        engine::log::Debug("Time is {} return value {}", hour, index);
    }
}

}  // namespace sarvoli
