#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/bot/level_hands.h"
#include "engine/core/life_token.h"

namespace engine {
class Button;
class GameObject;
class Harness;
class World;
}  // namespace engine

namespace sarvoli {
class CustomerScript;
class GameStates;
class TapManager;
}  // namespace sarvoli

namespace sarvoli::bot {

// A competent player for one level, through the same fingers a person uses: it reads each order, builds
// the matching bowl, pours the drink, delivers both, collects the money before the thief does, and throws a
// bowl away only when no customer can take it. Call `Step()` once before every frame.
class LevelBot {
  public:
    explicit LevelBot(engine::World& world) : world_(world), hands_(world) {}

    void Step();

    // Combos started while the bot played.
    int CombosStarted() const { return combos_; }

  private:
    struct Order {
        CustomerScript* customer = nullptr;
        std::vector<std::string> toppings;  // sorted
        bool wantsBowl = false;
        std::string drink;  // "Tea", "OrangeJuice" or empty
    };

    void Decide(GameStates& level, TapManager& counter);
    std::vector<Order> OpenOrders();
    bool CollectMoney();
    bool DeliverBowls(TapManager& counter, const std::vector<Order>& orders);
    bool ServeDrinks(TapManager& counter, const std::vector<Order>& orders);
    bool BuildBowl(TapManager& counter, const std::vector<Order>& orders);
    bool TapButton(const std::string& name);
    bool DragTo(const engine::GameObject& object, const engine::GameObject& target);
    bool SkipTutorial(const GameStates& level);

    // Looked up once and kept while they live: searching the scene every frame would cost more than the
    // whole level's own frame.
    void Refresh();
    const std::vector<CustomerScript*>& Customers();
    engine::Button* FindButton(const std::string& name);

    engine::World& world_;
    LevelHands hands_;
    engine::WeakRef<GameStates> level_;
    engine::WeakRef<TapManager> counter_;
    std::vector<engine::WeakRef<CustomerScript>> customers_;
    std::vector<CustomerScript*> liveCustomers_;
    std::map<std::string, engine::WeakRef<engine::Button>, std::less<>> buttons_;
    static constexpr int kSearchFrames = 30;
    int framesSinceSearch_ = kSearchFrames;
    int combos_ = 0;
    bool comboWasActive_ = false;
};

// Lets a LevelBot play the level `game` is loading or showing until the level has ended and its stars have
// been counted, or until `maxFrames` frames have run (a level that never ends). Returns the combos the bot
// started.
int PlayUntilCounted(engine::Harness& game, std::int64_t maxFrames);

// The toppings a bowl or an order's bowl part shows, sorted by name.
std::vector<std::string> ShownToppings(const engine::GameObject& bowl);

}  // namespace sarvoli::bot
