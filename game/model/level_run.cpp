/*
 * Keeps the money, customer counts and combo of a level in play. Collections raise a count that
 * StartComboIfDue turns into a timed money multiplier, and StepCombo runs that time down and then
 * resets it.
 */
#include "game/model/level_run.h"

#include <cstdint>

#include "game/model/saturating.h"

namespace sarvoli {

int BowlPrice(int toppings, int basePrice) {
    return basePrice + toppings;
}

std::optional<int> OrderPayment(int itemsDelivered, int bowlPrice, int drinkPrice) {
    if (itemsDelivered >= 2) {
        return bowlPrice + drinkPrice;
    }
    if (itemsDelivered == 1) {
        return bowlPrice;
    }
    return std::nullopt;
}

void LevelRun::Earn(int price) {
    const float paid = moneyRatio * static_cast<float>(price);
    money = SaturatingAdd(money, static_cast<std::int64_t>(paid));
}

void LevelRun::Spend(int price) {
    // Widened before the negation, because negating the smallest int would overflow.
    money = SaturatingAdd(money, -static_cast<std::int64_t>(price));
}

bool LevelRun::CountCollection() {
    comboCount = SaturatingAdd(comboCount, 1);
    return StartComboIfDue();
}

bool LevelRun::BreakCount() {
    comboCount = 0;
    return StartComboIfDue();
}

LevelRun::Collection LevelRun::CollectPayment(std::optional<int> payment) {
    customerServed = SaturatingAdd(customerServed, 1);
    Collection collection;
    // Has to come before Earn: the fifth collection in a row sets moneyRatio to 1.5 here, so its
    // payment of 7 already adds 10.
    collection.comboStarted = CountCollection();
    if (payment) {
        Earn(*payment);
        collection.paid = true;
    }
    return collection;
}

bool LevelRun::ThrowAway(int price) {
    Spend(price);
    return BreakCount();
}

void LevelRun::LoseCustomer() {
    customerLose = SaturatingAdd(customerLose, 1);
}

bool LevelRun::StartComboIfDue() {
    if (comboCount < comboThreshold || comboActive) {
        return false;
    }
    comboActive = true;
    comboTimeLeft = comboTimer;
    moneyRatio = comboRatio;
    return true;
}

bool LevelRun::StepCombo(float seconds) {
    // The frame that uses up the time still returns true; the multiplier stays until the next
    // call.
    if (comboTimeLeft > 0) {
        comboTimeLeft -= seconds;
        return true;
    }
    moneyRatio = 1;
    comboActive = false;
    // Collections counted during the combo are dropped, so the next one needs the full threshold
    // again.
    comboCount = 0;
    return false;
}

}  // namespace sarvoli
