#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/description.h"
#include "engine/core/life_token.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/vec2.h"
#include "engine/input/touch.h"
#include "game/level/amount_object.h"
#include "game/model/level_stocks.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace sarvoli {

class GameStates;
class GameplayStats;
class ProgressManager;
class Toppings;

// The serving counter of a level. The bowl button puts an empty bowl on the counter (it becomes the active
// bowl), item buttons add toppings to the active bowl, and the two dispensers pour a Tea or an OrangeJuice.
// Every item has a stock for the level (the rules are the LevelStocks'); the tap that empties it locks the
// item's button ("Button_" + item name) while its "RefillBar" fills over the item's refill time, after
// which the stock is full again.
// A tap on money a customer left (tag "Money") sends a flying coin to the money display and makes that
// customer pay.
//
// The bowls, drinks and flying coins are pooled: made hidden on the first frame, moved into the level's
// scene, then only shown (in use) and hidden (free). The drag code of bowls and drinks reads and writes the
// list of bowls on the counter, their slots and the active bowl. Find it by the tag "TapManager".
class TapManager : public engine::Component, public LevelStocks {
  public:
    static constexpr std::string_view MoneyTag = "Money";
    static constexpr std::string_view kTag = "TapManager";
    static constexpr std::string_view kButtonPrefix = "Button_";
    static constexpr std::string_view kRefillBarName = "RefillBar";
    static constexpr std::string_view kWiggleState = "Wiggle";
    static constexpr int kCoinPoolSize = 3;
    static constexpr float kGapGlideSeconds = 1;

    std::vector<AmountObject> amounts;
    engine::Template mirotPrefabs;
    int mirotNum = 10;
    engine::Template coinTerbang;
    std::array<engine::Template, 2> drinkPrefabs;  // 0 Tea, 1 OrangeJuice
    int drinkPoolNum = 5;
    std::vector<engine::Vec2> mirotPos;  // counter slots, slot 0 first
    engine::Vec2 teaPos;
    engine::Vec2 orangePos;
    std::vector<engine::GameObject*> mirotList;  // bowls on the counter, in the order they came
    engine::GameObject* mirotOnScene = nullptr;  // the active bowl
    int currentMirot = 0;
    std::vector<engine::GameObject*> mirotObj;  // the bowl pool
    std::array<std::vector<engine::GameObject*>, 2> drinkPool;
    std::vector<engine::GameObject*> coinTerbangPool;
    bool debugMode = false;
    ProgressManager* _progressManager = nullptr;
    std::map<std::string, engine::WeakRef<engine::Text>, std::less<>> amountTexts;
    engine::WeakRef<GameStates> gameStates;
    engine::GameObject* teaOnScene = nullptr;
    engine::GameObject* orangeOnScene = nullptr;
    float tweenSpeed = 0.5f;
    int maxMirot = 1;
    int refillAmount = 0;  // the latest refill's, as are its seconds
    float refillTime = 0;
    engine::Touch touch;
    engine::Vec2 touchPos;

    // The bowl button.
    void CreateItem();
    // The button of item `name`.
    void AddTopping(const std::string& name);
    // A tap on an item's button while its stock refills: the button shakes and the counter buzzes "no".
    void RefuseItem(engine::GameObject& button);
    // A dispenser: 0 Tea, anything else OrangeJuice.
    void AddDrinks(int drinkType);
    // The poured drink of that kind has left its dispenser ("Tea", anything else OrangeJuice).
    void ClearDrinks(std::string_view drinkType);
    // Takes the active bowl off the counter.
    void RemoveItem();
    // Takes `bowl` off the counter (hidden, back in the pool): the bowl in the last slot moves into the gap
    // and the bowl put on the counter last becomes the active one.
    void TakeOff(engine::GameObject& bowl);
    // A bowl matches an order when it carries exactly the order's items.
    bool CheckOrder(const engine::GameObject& bowl, const engine::GameObject& order) const;
    // The price of a throw-away; it also starts the combo count again.
    void SubtractMoney(int subVal);

    // World taps (money, bowls, drinks) are ignored while the level is paused.
    bool Paused() const;

    void Describe(engine::Description& description) const override;

  protected:
    void Start() override;
    void Update() override;

  private:
    void CountStocks(const GameplayStats* stats);
    void CreatePools();
    void AddPooled(std::vector<engine::GameObject*>& pool, const engine::Template& source);
    void ShowStock(std::string_view name);
    // Takes one unit of `name`; the unit that empties the stock starts its refill.
    void UseStock(const std::string& name);
    const Toppings* FullRecord(std::string_view name) const;
    engine::Routine RunRefill(std::string name);
    void CloseGap(int leftSlot);
    void PickUpMoney();
    void SendCoin(engine::Vec2 position);
    void PlayError(std::string_view why) const;
};

}  // namespace sarvoli
