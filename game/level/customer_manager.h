#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/vec2.h"

namespace engine {
class GameObject;
}

namespace sarvoli {

// Brings customers to the two places in front of the counter and keeps their copies. The level controller
// enables it when serving begins: on its first enabled frame it makes `poolNumber` hidden copies of each
// customer kind, sends the first customer to place 0 after half a second and one to place 1 after a delay
// drawn from `emitTimer`. A customer leaving place p asks for the next one (`NextCustomer`), who comes after
// a delay drawn from `delayTimer`. Place 0 lies left of x = 0, place 1 right of it.
//
// When the progress store's hand-over record names customer kinds, its level name, kinds, delays and
// patience factor replace the scene's values.
class CustomerManager : public engine::Component {
  public:
    static constexpr double kFirstCustomerSeconds = 0.5;

    std::string levelName;  // key of the level's star record
    // The interface elements that mark the places; their screen centres give `emitTransform`.
    std::vector<engine::GameObject*> uiSpaceEmitTransforms;
    std::vector<engine::Vec2> emitTransform;  // world positions of the places (kept when no element maps)
    std::vector<engine::Template> customerType;
    int poolNumber = 9;
    std::vector<float> emitTimer = {2, 4};
    std::vector<float> delayTimer = {2, 3};
    float waitingFactor = 1;
    std::vector<std::vector<engine::GameObject*>>
        customerPool;  // the copies, one list per kind, in this scene
    bool _gameOver = false;

    // Fills place `pos` again after a delay drawn from `delayTimer`.
    void NextCustomer(int pos);
    // Stops the pending arrivals and hides every copy.
    void ClearAllCustomer();
    void GameEnd() { _gameOver = true; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void TakeLevelValues();
    void FindPlaces();
    void FillPools();
    engine::Routine DelayedCustomer(int pos, float wait);
    void CreateCustomer(int pos);
    float Draw(const std::vector<float>& delays);
};

}  // namespace sarvoli
