#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/bot/level_hands.h"
#include "app/bot/skill.h"
#include "engine/core/life_token.h"
#include "engine/core/random.h"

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

// What a LevelBot did in its level.
struct BotTally {
    int combos = 0;       // combos started
    int gestures = 0;     // taps and drags
    int wrongBowls = 0;   // bowls given a wrong topping
    int thrownBowls = 0;  // of those, the ones that went into the trash
};

// A competent player for one level, through the same fingers a person uses: it reads each order, builds
// the matching bowl, pours the drink, delivers both, collects the money before the thief does, and throws a
// bowl away only when no customer can take it. A skill slower than the machine pauses after each gesture
// and now and then puts a wrong topping on a bowl, which it throws away as soon as it sees it; `seed`
// decides which bowls go wrong. Call `Step()` once before every frame.
class LevelBot {
  public:
    explicit LevelBot(engine::World& world, const Skill& skill = kMachine, std::uint64_t seed = 0)
        : world_(world),
          hands_(world, skill.PauseFrames()),
          skill_(skill),
          mistakes_(seed ^ kMistakeStream) {}

    void Step();

    BotTally Tally() const;
    // The bowl given a wrong topping while it is still on the counter; null otherwise.
    const engine::GameObject* WrongBowl() const;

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
    bool AddTopping(engine::GameObject& bowl, const Order& order, const std::string& wanted);
    bool ThrowWrongBowl();
    bool StartBowl();
    bool TapButton(const std::string& name);
    bool DragTo(const engine::GameObject& object, const engine::GameObject& target);
    bool SkipTutorial(const GameStates& level);

    // Looked up once and kept while they live: searching the scene every frame would cost more than the
    // whole level's own frame.
    void Refresh();
    const std::vector<CustomerScript*>& Customers();
    engine::Button* FindButton(const std::string& name);

    // The mistakes draw from a sequence of their own, so the game's draws stay those of the machine's run.
    static constexpr std::uint64_t kMistakeStream = 0x6d697374616b6573ULL;

    engine::World& world_;
    LevelHands hands_;
    Skill skill_;
    engine::Random mistakes_;
    int mistakesDue_ = 0;  // bowls drawn to go wrong that have not yet had the chance
    engine::WeakRef<engine::GameObject> wrongBowl_;
    engine::WeakRef<GameStates> level_;
    engine::WeakRef<TapManager> counter_;
    std::vector<engine::WeakRef<CustomerScript>> customers_;
    std::vector<CustomerScript*> liveCustomers_;
    std::map<std::string, engine::WeakRef<engine::Button>, std::less<>> buttons_;
    static constexpr int kSearchFrames = 30;
    int framesSinceSearch_ = kSearchFrames;
    int combos_ = 0;
    int wrongBowls_ = 0;
    int thrownBowls_ = 0;
    bool comboWasActive_ = false;
    bool watching_ = false;  // the last look found nothing to do
};

// Lets a LevelBot play the level `game` is loading or showing until the level has ended and its stars have
// been counted, or until `maxFrames` frames have run (a level that never ends). Returns what the bot did.
BotTally PlayUntilCounted(engine::Harness& game, std::int64_t maxFrames, const Skill& skill = kMachine,
                          std::uint64_t seed = 0);

// The toppings a bowl or an order's bowl part shows, sorted by name.
std::vector<std::string> ShownToppings(const engine::GameObject& bowl);

}  // namespace sarvoli::bot
