#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace engine {
class GameObject;
}

namespace sarvoli {

// The progress on a level button: the best result recorded for the button's level as stars left to right
// over the faint shadows of the three, a lock while the level is not open yet, and a mark on the next
// level to play (the highest open one).
class StarDisplay : public engine::Component {
  public:
    std::array<engine::WeakRef<engine::GameObject>, 3> stars;
    std::array<engine::WeakRef<engine::GameObject>, 3> shadows;
    engine::WeakRef<engine::GameObject> lock;
    engine::WeakRef<engine::GameObject> nextMark;
    std::string levelName;
    int level = 0;

  protected:
    // Runs after the button's own settings have named the level (they sit on the same object, first).
    void Start() override;
    void OnDestroy() override;

  private:
    // Again whenever a record is applied (a cloud copy loaded on the menu).
    void ShowBest();
};

}  // namespace sarvoli
