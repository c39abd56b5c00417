#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace engine {
class GameObject;
}

namespace sarvoli {

// The stars on a level button: the best result recorded for the button's level, shown left to right.
class StarDisplay : public engine::Component {
  public:
    std::array<engine::WeakRef<engine::GameObject>, 3> stars;
    std::string levelName;

  protected:
    // Runs after the button's own settings have named the level (they sit on the same object, first).
    void Start() override;
    void OnDestroy() override;

  private:
    // Again whenever a record is applied (a cloud copy loaded on the menu).
    void ShowBest();
};

}  // namespace sarvoli
