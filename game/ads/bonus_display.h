#pragma once

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/life_token.h"
#include "engine/core/time_span.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace sarvoli {

class ProgressManager;

// The player's bonus tokens ("03") with a marker shown while there is at least one, and the count-downs
// until the next rewarded video and the next share bonus ("14m : 59s", "1h 15m" from an hour on).
class BonusDisplay : public engine::Component {
  public:
    struct Wiring {
        engine::Text* bonusText = nullptr;  // among the component's children
        engine::GameObject* indicator = nullptr;
        engine::GameObject* adWaitPanel = nullptr;
        engine::Text* adWaitText = nullptr;
        engine::GameObject* fbWaitPanel = nullptr;  // may be absent, with its text
        engine::Text* fbWaitText = nullptr;
    };

    explicit BonusDisplay(Wiring wiring);

    int bonus = 0;  // the token count last shown
    bool adWaiting = false;
    bool fbWaiting = false;
    engine::TimeSpan timeToFill;
    engine::TimeSpan fbTimeToFill;

  protected:
    void Start() override;
    void Update() override;

  private:
    void ShowBonus();
    // The time left until the store's `due` date-time; none without a store.
    engine::TimeSpan Remaining(engine::DateTime ProgressManager::*due) const;
    // Counts down to the store's `due` date-time once per frame, then hides `panel`.
    engine::Routine CountDown(engine::DateTime ProgressManager::*due, bool& waiting, engine::TimeSpan& left,
                              engine::WeakRef<engine::Text>& text,
                              engine::WeakRef<engine::GameObject>& panel);
    void StartCountDownWhenDue(engine::DateTime ProgressManager::*due, bool& waiting, engine::TimeSpan& left,
                               engine::WeakRef<engine::Text>& text,
                               engine::WeakRef<engine::GameObject>& panel);

    engine::WeakRef<engine::Text> bonusText;
    engine::WeakRef<engine::GameObject> indicator;
    engine::WeakRef<engine::GameObject> adWaitPanel;
    engine::WeakRef<engine::Text> adWaitText;
    engine::WeakRef<engine::GameObject> fbWaitPanel;
    engine::WeakRef<engine::Text> fbWaitText;
};

}  // namespace sarvoli
