/*
 * Fills the menu's list with level buttons and numbers each one.
 */
#include "game/level/level_list.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/level/level_settings.h"

namespace sarvoli {

void LevelList::Start() {
    engine::GameObject* parent = parentGroup.Get();
    if (!parent || buttonPrefabs.empty()) {
        return;
    }
    for (int level = 1; level <= totalLevel; ++level) {
        // The size is passed as the upper bound, so Range has to exclude it for the index to be
        // valid.
        index = world().random().Range(0, static_cast<int>(buttonPrefabs.size()));
        engine::GameObject* button = world().Instantiate(buttonPrefabs[index], parent);
        if (!button) {
            return;  // the list's scene is going away
        }
        button->transform().SetLocalScale({1, 1});
        auto* settings = button->GetComponent<LevelSettings>();
        if (!settings) {
            continue;
        }
        settings->difficultyLevel = level;
        // Level 3 takes entry 2. The flag must be off before the button's own Start, which would
        // otherwise replace these values.
        if (static_cast<std::size_t>(level) <= levelValues.size()) {
            settings->useAutoSettings = false;
            settings->TakeValues(levelValues[static_cast<std::size_t>(level - 1)]);
        }
    }
}

}  // namespace sarvoli
