#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/core/scene.h"
#include "game/level/level_rules.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace sarvoli {

// The parameters of one level of the menu's list, on its button. With automatic settings they follow from
// the level number: the difficulty curve read at level ÷ `maxLevel` sets the patience factor, the star
// thresholds and the customer delays, and a table by tens of levels sets the length. Pressing the button
// hands them to the level scene through the progress store's `levelDiff` and follows the scene flow to the
// level, whose scene is "Gameplay" (once this component's `gameLevel`).
class LevelSettings : public engine::Component {
  public:
    engine::WeakRef<engine::Button> thisButton;
    float maxLevel = 100;  // level number at which the curve is read at 1
    int difficultyLevel = 0;
    float difficultyFloat = 0;
    DifficultyCurve difficulyGraph;
    bool useAutoSettings = true;
    std::string levelName;
    std::vector<engine::Template> customerType;
    std::vector<float> emitTimer = {10, 15};  // seconds
    std::vector<float> delayTimer = {0, 0};   // seconds
    float waitingFactor = 1;
    float minutes = 2;
    std::array<float, 3> turnover{};
    float maxMinutes = 4;                             // scale of the length of levels above 100
    std::array<float, 3> maxTurnover{300, 400, 500};  // thresholds at curve value 1, thousands
    std::vector<float> maxDelay = {2, 3};             // delays at curve value 0.5, seconds
    engine::WeakRef<engine::Text> childText;

    // The button's action: hands the level over and opens it. Starting a level costs nothing.
    void SetLevelDiff();
    // Names the button after its level and takes the level's values, automatic or the list's own.
    void TakeValues(AutoLevelValues values);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void ApplyAutoSettings();
    // Open when the level is playable; again whenever a record is applied (a cloud copy loaded on the menu).
    void ShowPlayable();
};

}  // namespace sarvoli
