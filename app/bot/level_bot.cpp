/*
 * Plays one level by looking at the scene and queueing at most one gesture at a time.
 * PlayUntilCounted alternates a bot step with a game frame; the step refreshes the cached scene
 * references and, once the hands are idle, Decide reads the open orders afresh and tries its
 * actions from most to least urgent. An action that returns true has taken the turn. No plan is
 * kept between gestures except a mistake still due and the bowl that went wrong, so the next look
 * starts from what the scene then shows.
 */
#include "app/bot/level_bot.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/headless/harness.h"
#include "engine/ui/button.h"
#include "game/core/shown.h"
#include "game/core/topping.h"
#include "game/level/customer_script.h"
#include "game/level/drink_drag.h"
#include "game/level/drink_script.h"
#include "game/level/game_states.h"
#include "game/level/mirot_script.h"
#include "game/level/tap_manager.h"

namespace sarvoli::bot {
namespace {

using engine::GameObject;

bool IsTopping(std::string_view name) {
    // Names that are no topping, and toppings outside Kerupuk to Kecap in the enum's order, do not
    // count. AddTopping walks the same range, so the two must change together.
    const std::optional<Topping> item = ToppingFromName(name);
    return item && *item >= Topping::Kerupuk && *item <= Topping::Kecap;
}

bool Delivered(const GameObject* checklist) {
    return ShownSelf(checklist);
}

// True when `part` holds every topping of `whole` (both sorted).
bool Includes(const std::vector<std::string>& whole, const std::vector<std::string>& part) {
    // The algorithm needs both lists sorted the same way, which ShownToppings sees to. An empty
    // `part` is included in anything, so a bowl without toppings fits every order.
    return std::ranges::includes(whole, part);
}

// The most impatient first: the customer who leaves soonest is served first.
void ByPatience(std::vector<CustomerScript*>& customers) {
    std::ranges::sort(customers,
                      [](const CustomerScript* a, const CustomerScript* b) { return a->timer < b->timer; });
}

}  // namespace

BotTally PlayUntilCounted(engine::Harness& game, std::int64_t maxFrames, const Skill& skill,
                          std::uint64_t seed) {
    engine::World& world = game.world();
    LevelBot player(world, skill, seed);
    engine::WeakRef<GameStates> states;
    const auto counted = [&world, &states] {
        // The level may still be loading when play begins, so the lookup is repeated until it
        // finds the state object.
        if (!states) {
            states = world.FindObjectOfType<GameStates>();
        }
        return states && states->gameState == GameState::END && states->starDoneCollect;
    };
    // The limit counts from the current frame: started at frame 500 with `maxFrames` 1000, play
    // stops at frame 1500 at the latest.
    const std::int64_t frameLimit = game.Frame() + maxFrames;
    while (!counted() && game.Frame() < frameLimit) {
        // The bot goes first so that the input it queues is there for the frame that follows.
        player.Step();
        game.Frames(1);
    }
    return player.Tally();
}

std::vector<std::string> ShownToppings(const GameObject& bowl) {
    std::vector<std::string> names;
    for (const auto& child : bowl.Children()) {
        if (child->ActiveSelf() && IsTopping(child->Name())) {
            names.push_back(child->Name());
        }
    }
    // Callers compare these lists with ==, Includes and binary_search, all of which depend on this
    // sort.
    std::ranges::sort(names);
    return names;
}

void LevelBot::Refresh() {
    if (!level_) {
        level_ = world_.FindObjectOfType<GameStates>();
    }
    if (!counter_) {
        counter_ = world_.FindObjectOfType<TapManager>();
    }
    // Customers are pooled when serving begins, and a level may bring new kinds later: look again now
    // and then rather than every frame.
    if (++framesSinceSearch_ >= kSearchFrames) {
        // The counter starts at kSearchFrames, so the very first call already searches; after that
        // every thirtieth does.
        framesSinceSearch_ = 0;
        customers_.clear();
        for (CustomerScript* customer : world_.FindObjectsOfType<CustomerScript>()) {
            customers_.emplace_back(customer);
        }
    }
}

// Returns a member list that the next call clears and refills, so a caller that reorders or keeps
// it needs a copy, as OpenOrders takes.
const std::vector<CustomerScript*>& LevelBot::Customers() {
    liveCustomers_.clear();
    for (const engine::WeakRef<CustomerScript>& customer : customers_) {
        if (CustomerScript* live = customer.Get(); live && live->gameObject().ActiveInHierarchy()) {
            liveCustomers_.push_back(live);
        }
    }
    return liveCustomers_;
}

engine::Button* LevelBot::FindButton(const std::string& name) {
    engine::WeakRef<engine::Button>& cached = buttons_[name];
    // A name that was not found leaves its entry null, so the next call searches again; a button
    // that has died since is looked up anew the same way.
    if (!cached) {
        const GameObject* object = world_.Find(name);
        cached = object ? object->GetComponent<engine::Button>() : nullptr;
    }
    return cached.Get();
}

BotTally LevelBot::Tally() const {
    return {.combos = combos_,
            .gestures = hands_.Gestures(),
            .wrongBowls = wrongBowls_,
            .thrownBowls = thrownBowls_};
}

const GameObject* LevelBot::WrongBowl() const {
    const GameObject* bowl = wrongBowl_.Get();
    return ShownInHierarchy(bowl) ? bowl : nullptr;
}

void LevelBot::Step() {
    Refresh();
    // The queue also holds the rest after a gesture, so a choice is made only once the last
    // gesture and its pause have played out.
    if (!hands_.Busy()) {
        GameStates* level = level_.Get();
        TapManager* counter = counter_.Get();
        if (level && counter) {
            // Counts the change from inactive to active, so a combo seen over several looks in a
            // row adds one.
            if (level->comboActive && !comboWasActive_) {
                ++combos_;
            }
            comboWasActive_ = level->comboActive;
            // The gesture count rises the moment a gesture is queued, so comparing it tells
            // whether Decide acted, whichever branch it took.
            const int gesturesBefore = hands_.Gestures();
            Decide(*level, *counter);
            const bool acted = hands_.Gestures() != gesturesBefore;
            // Something came up while the player had nothing to do: they take the pause to see it first.
            if (acted && watching_) {
                hands_.Hesitate();
            }
            // After a gesture the hand has already rested, so two actions in a row get no second
            // pause; only an idle look in between brings one.
            watching_ = !acted;
        }
    }
    // Comes after the decision, so without a hesitation the finger goes down in the same frame.
    hands_.Step();
}

void LevelBot::Decide(GameStates& level, TapManager& counter) {
    if (SkipTutorial(level) || level.gameState != GameState::GAMEPLAY || level.isPaused) {
        return;
    }
    const std::vector<Order> orders = OpenOrders();
    // The order matters, as the first action to return true ends the turn: a wrong bowl is dealt
    // with first, then money, finished bowls and drinks, and work on the open bowl comes last.
    if (ThrowWrongBowl() || CollectMoney() || DeliverBowls(counter, orders) || ServeDrinks(counter, orders)) {
        return;
    }
    BuildBowl(counter, orders);
}

bool LevelBot::SkipTutorial(const GameStates& level) {
    const GameObject* panel = level.tutPanel.Get();
    if (!ShownInHierarchy(panel)) {
        return false;
    }
    const GameObject* skip = panel->Find("SkipButton");
    if (const auto point = skip ? hands_.ScreenPointOf(*skip) : std::nullopt) {
        hands_.Tap(*point);
    }
    // A shown panel takes the turn even when the skip button gave no point to tap, so no order is
    // read until the panel is gone.
    return true;
}

std::vector<LevelBot::Order> LevelBot::OpenOrders() {
    std::vector<CustomerScript*> customers = Customers();
    // Later loops take the first order that fits, so this sort decides who gets a bowl or drink
    // that several customers want.
    ByPatience(customers);
    std::vector<Order> orders;
    for (CustomerScript* customer : customers) {
        if (customer->delivered || !ShownInHierarchy(customer->balloonOrder) || customer->Impatient()) {
            continue;
        }
        Order order;
        order.customer = customer;
        const GameObject& root = customer->gameObject();
        if (const GameObject* set = root.Find(CustomerScript::kMirotSetPath); ShownInHierarchy(set)) {
            const auto* bowl = set->GetComponent<MirotScript>();
            // Bowl and drink are tracked apart, so a half-served customer stays in the list: with
            // the bowl ticked off and tea still due, `wantsBowl` is false and `drink` is "Tea".
            order.wantsBowl = bowl && !Delivered(bowl->checklist);
            order.toppings = ShownToppings(*set);
        }
        if (const GameObject* group = root.Find(CustomerScript::kDrinkGroupPath); ShownInHierarchy(group)) {
            const auto* drink = group->GetComponent<DrinkScript>();
            const GameObject* wanted = drink ? drink->WantedDrink() : nullptr;
            if (wanted && !Delivered(drink->checklist)) {
                order.drink = wanted->Tag();
            }
        }
        if (order.wantsBowl || !order.drink.empty()) {
            orders.push_back(std::move(order));
        }
    }
    return orders;
}

bool LevelBot::CollectMoney() {
    for (const CustomerScript* customer : Customers()) {
        // While a customer's `maling` is shown their money is passed over and the next customer's
        // is tried.
        if (ShownInHierarchy(customer->moneyPrefabs) && !ShownInHierarchy(customer->maling)) {
            if (const auto point = hands_.ScreenPointOf(*customer->moneyPrefabs)) {
                hands_.Tap(*point);
                return true;
            }
        }
    }
    return false;
}

bool LevelBot::DeliverBowls(TapManager& counter, const std::vector<Order>& orders) {
    for (const GameObject* bowl : counter.mirotList) {
        // The wrong bowl is barred even when its toppings happen to equal another customer's
        // order.
        if (!ShownInHierarchy(bowl) || wrongBowl_ == bowl) {
            continue;
        }
        const std::vector<std::string> toppings = ShownToppings(*bowl);
        for (const Order& order : orders) {
            // Both lists are sorted, so equality means exactly the same toppings; a bowl that
            // still lacks one is left to BuildBowl.
            if (order.wantsBowl && order.toppings == toppings) {
                return DragTo(*bowl, order.customer->gameObject());
            }
        }
    }
    return false;
}

bool LevelBot::ServeDrinks(TapManager& counter, const std::vector<Order>& orders) {
    for (const Order& order : orders) {
        if (order.drink.empty()) {
            continue;
        }
        GameObject* poured = order.drink == "Tea" ? counter.teaOnScene : counter.orangeOnScene;
        // A drink on the counter is either ready to drag or still filling, so the button is tapped
        // only when none of that kind is shown.
        if (ShownInHierarchy(poured)) {
            const auto* drag = poured->GetComponent<DrinkDrag>();
            if (drag && !drag->empty) {
                return DragTo(*poured, order.customer->gameObject());
            }
            continue;  // still filling
        }
        if (TapButton("Button_" + order.drink)) {
            return true;
        }
    }
    return false;
}

// Moves the open bowl on by one gesture per turn: start it, add one topping or throw it away. The
// toppings are read from the scene each time, so an addition that did not take effect is simply
// tried again.
bool LevelBot::BuildBowl(TapManager& counter, const std::vector<Order>& orders) {
    GameObject* bowl = counter.mirotOnScene;
    if (!ShownInHierarchy(bowl)) {
        const bool someoneWaits =
            std::ranges::any_of(orders, [](const Order& order) { return order.wantsBowl; });
        return someoneWaits && StartBowl();
    }
    const std::vector<std::string> toppings = ShownToppings(*bowl);
    for (const Order& order : orders) {
        if (!order.wantsBowl || !Includes(order.toppings, toppings)) {
            continue;
        }
        for (const std::string& wanted : order.toppings) {
            // Picks the first topping the bowl lacks: for an order of A, B, C and a bowl with A,
            // that is B. If B cannot be tapped, C is not tried for this order.
            if (!std::ranges::binary_search(toppings, wanted)) {
                // A topping waiting for its refill blocks this order for now; try the next customer.
                if (AddTopping(*bowl, order, wanted)) {
                    return true;
                }
                break;
            }
        }
    }
    // A bowl holding A and B still has a taker in an order of A, B, C, but none in an order of A,
    // C. With nobody waiting for a bowl it is kept, since a later order may fit it.
    const bool anyTaker = std::ranges::any_of(orders, [&toppings](const Order& order) {
        return order.wantsBowl && Includes(order.toppings, toppings);
    });
    const bool someoneWaits = std::ranges::any_of(orders, [](const Order& order) { return order.wantsBowl; });
    if (!anyTaker && someoneWaits) {
        if (const GameObject* trash = world_.FindWithTag("Trash")) {
            return DragTo(*bowl, *trash);
        }
    }
    return false;
}

bool LevelBot::StartBowl() {
    if (!TapButton("BowlButton")) {
        return false;
    }
    // Drawn only after the tap is queued, so failed attempts use up no draws. A `wrongBowlOneIn`
    // of 0 turns mistakes off without drawing at all.
    if (skill_.wrongBowlOneIn > 0 && mistakes_.Range(0, skill_.wrongBowlOneIn) == 0) {
        ++mistakesDue_;
    }
    return true;
}

// The topping `wanted` for `order`, or, with a mistake due, one on the counter the order does not have. A
// bowl whose order takes every topping in stock cannot go wrong, so the mistake waits for the next bowl
// that can, and the share of wrong bowls stays the skill's.
bool LevelBot::AddTopping(GameObject& bowl, const Order& order, const std::string& wanted) {
    if (mistakesDue_ > 0) {
        std::vector<std::string> wrong;
        const std::vector<std::string> onBowl = ShownToppings(bowl);
        for (int item = static_cast<int>(Topping::Kerupuk); item <= static_cast<int>(Topping::Kecap);
             ++item) {
            const std::string name(ToppingName(static_cast<Topping>(item)));
            const engine::Button* button = FindButton("Button_" + name);
            // A candidate must be tappable right now, or the mistake could not be made in this
            // turn.
            if (button && button->gameObject().ActiveInHierarchy() && button->IsInteractable() &&
                !std::ranges::binary_search(order.toppings, name) &&
                !std::ranges::binary_search(onBowl, name)) {
                wrong.push_back(name);
            }
        }
        if (!wrong.empty()) {
            const std::string& mistake =
                wrong[static_cast<std::size_t>(mistakes_.Range(0, static_cast<int>(wrong.size())))];
            if (TapButton("Button_" + mistake)) {
                // The mistake is settled only once its tap is queued; with no candidate it stays
                // due and the right topping below is added instead.
                --mistakesDue_;
                wrongBowl_ = &bowl;
                ++wrongBowls_;
                return true;
            }
        }
    }
    return TapButton("Button_" + wanted);
}

// A bowl with a wrong topping is never served: the player sees the mistake and throws the bowl away.
bool LevelBot::ThrowWrongBowl() {
    GameObject* bowl = wrongBowl_.Get();
    if (!bowl) {
        return false;
    }
    // The throw is counted when the bowl is seen to be gone, not when the drag is queued, so a
    // drag that missed is repeated and not counted twice. Clearing the reference lets the same
    // object serve as a good bowl if it is shown again.
    if (!ShownInHierarchy(bowl)) {
        ++thrownBowls_;
        wrongBowl_ = nullptr;
        return false;
    }
    const GameObject* trash = world_.FindWithTag("Trash");
    return trash && DragTo(*bowl, *trash);
}

// True means that a tap was queued, not that the game has reacted. On false nothing was queued, so
// the caller can try something else in the same turn.
bool LevelBot::TapButton(const std::string& name) {
    const engine::Button* button = FindButton(name);
    if (!button || !button->gameObject().ActiveInHierarchy() || !button->IsInteractable()) {
        return false;
    }
    const auto point = hands_.ScreenPointOf(button->gameObject());
    if (!point) {
        return false;
    }
    hands_.Tap(*point);
    return true;
}

// Both points are measured now and stay fixed while the drag plays, even if the target moves
// meanwhile. Nothing is queued unless both are known.
bool LevelBot::DragTo(const GameObject& object, const GameObject& target) {
    const auto from = hands_.ScreenPointOf(object);
    const auto to = hands_.ScreenPointOf(target);
    if (!from || !to) {
        return false;
    }
    hands_.Drag(*from, *to);
    return true;
}

}  // namespace sarvoli::bot
