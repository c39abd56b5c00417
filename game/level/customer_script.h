#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "game/model/counter_money.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Image;
class SpriteRenderer;
}  // namespace engine

namespace sarvoli {

class GameStates;

// One customer at a place in front of the counter. It shows an order balloon ("BalloonOrder", whose bowl
// part is "BalloonOrder/MirotSetParent/MirotSet" and drink part "BalloonOrder/DrinkGroup") and a patience
// bar under its child "Canvas". Patience falls on scaled time and turns the bar red in its last
// `kAngrySeconds`; when it runs out before the order is complete the customer leaves and counts as lost,
// once. A complete order makes it eat for `kEatSeconds`, then leave money on the counter (child "Money",
// tagged "Money"); a tap on the money pays the order through the level controller. Money left for
// `kMoneySeconds` is taken by the thief, who shows up in the last `kThiefSeconds` (the CounterMoney's
// rule). At the relaxed pace
// (a stored accessibility choice, read as the customer first starts) patience lasts 1.5 times as long and
// no thief comes: the money waits for the player.
//
// The customer object carries the tag "Customer", lies on layer `kLayer` (the drag code tests that layer)
// and has an Animator with the states "Idle", "Angry", "Eat" and "Disappear" (triggers of the same names).
class CustomerScript : public engine::Component {
  public:
    static constexpr std::string_view kTag = "Customer";
    static constexpr int kLayer = 8;
    static constexpr std::string_view kMoneyTag = "Money";
    static constexpr std::string_view kBalloonName = "BalloonOrder";
    static constexpr std::string_view kMoneyName = "Money";
    static constexpr std::string_view kCanvasName = "Canvas";
    static constexpr std::string_view kMirotSetPath = "BalloonOrder/MirotSetParent/MirotSet";
    static constexpr std::string_view kDrinkGroupPath = "BalloonOrder/DrinkGroup";
    static constexpr float kAngrySeconds = 4;
    static constexpr float kEatSeconds = 1.2f;
    static constexpr float kMoneySeconds = CounterMoney::kSeconds;
    static constexpr float kThiefSeconds = CounterMoney::kThiefSeconds;
    static constexpr float kBlinkSpeed = 45;  // radians per second of the money's blink phase
    static constexpr double kPaidLeaveSeconds = 1.5;
    static constexpr double kRobbedLeaveSeconds = 1;

    float waitTime = 20;  // patience, seconds; multiplied once by the manager's waitingFactor
    engine::Image* patientBar = nullptr;
    bool debugMode = false;
    engine::Animator* animator = nullptr;
    int totalOrder = 1;  // items in the order: 1 (bowl) or 2 (bowl and drink)
    engine::AudioClipPtr moneySound;
    engine::Template malingPrefabs;  // the thief
    bool delivered = false;          // the order is complete and not yet paid or stolen
    float timer = 0;                 // remaining patience, seconds
    float eatTime = kEatSeconds;
    engine::GameObject* balloonOrder = nullptr;
    engine::GameObject* moneyPrefabs = nullptr;
    engine::GameObject* customerCanvas = nullptr;
    engine::GameObject* maling = nullptr;  // this customer's copy of the thief
    int orderDone = 0;                     // items delivered so far
    engine::WeakRef<GameStates> gameStates;
    engine::AudioSource* audioSource = nullptr;
    int mirotPrice = 5;  // price of the delivered bowl, set on delivery
    int drinkPrice = 3;
    std::vector<engine::AudioClipPtr> orderSpeech;
    std::vector<engine::AudioClipPtr> thanksSpeech;
    engine::SpriteRenderer* moneySprite = nullptr;
    float alternating = 0;  // blink phase of the money
    bool thiefComes = true;

    // The order is complete: eat, then leave money.
    void Happy();
    // One item delivered (a bowl or a drink); Happy() once every item of the order has been.
    void OrderCompleted();
    // The player tapped the money: pay the order and leave.
    void CollectMoney();
    // Patience is full again: each delivered item gives the customer its whole wait once more.
    void ResetTimer();
    void DisableCustomer();

    // The patience bar has turned red; it stays so until the customer comes again.
    bool Impatient() const { return impatient_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void Arrive();
    void RunPatience(float deltaTime);
    void Leave();
    void FinishEating(float deltaTime);
    engine::Routine MoneyRoutine(float t);
    void ShowThief(float secondsLeft);
    void PlayRandom(const std::vector<engine::AudioClipPtr>& clips, float volume);
    void Log(std::string_view line) const;

    bool started_ = false;
    bool impatient_ = false;
};

}  // namespace sarvoli
