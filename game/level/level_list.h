#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/core/scene.h"
#include "game/level/level_rules.h"

namespace engine {
class GameObject;
}

namespace sarvoli {

// The menu's level list: one button per level, numbered from 1, each drawn in a look picked at random
// from the button templates every time the menu opens. A level with its own values in `levelValues` gets them
// with its automatic settings off.
class LevelList : public engine::Component {
  public:
    std::vector<engine::Template> buttonPrefabs;
    engine::WeakRef<engine::GameObject> parentGroup;
    int totalLevel = 100;
    int index = 0;                             // the template chosen last
    std::vector<AutoLevelValues> levelValues;  // entry i is level i + 1

  protected:
    void Start() override;
};

}  // namespace sarvoli
