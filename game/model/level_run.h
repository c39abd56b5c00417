#pragma once

#include <optional>

namespace sarvoli {

// A bowl's price: its base price and one more per topping, so a bowl of the counter costs 5 + its toppings.
// A delivered bowl is paid at it, and a bowl thrown away costs it.
inline constexpr int kBowlBasePrice = 5;
int BowlPrice(int toppings, int basePrice = kBowlBasePrice);

// A drink thrown away costs the same whichever drink it is.
inline constexpr int kDrinkThrowAwayPrice = 3;

// What a customer pays for what was delivered to it: the bowl alone, or the bowl and the drink once two
// items were. Before any item nothing is owed at all.
std::optional<int> OrderPayment(int itemsDelivered, int bowlPrice, int drinkPrice);

// The money, the customers and the combo of one level being played. Money is in thousands and has no lower
// bound: throwing things away before earning anything takes it below zero. The combo: `comboThreshold`
// collections without a throw-away in between make every collection pay `comboRatio` times for
// `comboTimer` seconds; collections during a combo still count but neither extend nor restart it.
//
// The clock of a running combo is stepped from outside, once a frame, so it stops with the game's time.
struct LevelRun {
    int money = 0;
    int customerLose = 0;
    int customerServed = 0;
    int comboThreshold = 5;
    float comboTimer = 7.5f;  // seconds a combo lasts
    float comboRatio = 1.5f;
    int comboCount = 0;  // collections since the last throw-away or the end of the last combo
    bool comboActive = false;
    float moneyRatio = 1;     // what a collection is multiplied by: `comboRatio` while a combo runs
    float comboTimeLeft = 0;  // seconds, while a combo runs

    // Adds a collection of `price`, times the running multiplier in single precision, truncated towards
    // zero (7 at 1.5 adds 10).
    void Earn(int price);
    // Takes `price` off the money.
    void Spend(int price);
    // One more collection in a row; says whether it started a combo.
    bool CountCollection();
    // A throw-away: the count starts again, while a running combo goes on to its end. Says whether a combo
    // started (never, unless the threshold is below one).
    bool BreakCount();

    // A customer paid `payment` for its order: it counts as served and towards the combo before it is
    // earned, so the collection that starts a combo is already paid at the combo's rate.
    struct Collection {
        bool comboStarted = false;
        bool paid = false;  // false when nothing was owed
    };
    Collection CollectPayment(std::optional<int> payment);
    // Something thrown away at `price`: the money goes down and the count starts again.
    bool ThrowAway(int price);
    void LoseCustomer();

    // One frame of a running combo, `seconds` long, from the frame it started in. The frame after its time
    // has run out ends it (the multiplier back to 1, the count back to 0); says whether it still runs.
    bool StepCombo(float seconds);

  private:
    bool StartComboIfDue();
};

}  // namespace sarvoli
