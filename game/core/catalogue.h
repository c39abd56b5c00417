#pragma once

#include <vector>

#include "game/core/bowl_data.h"
#include "game/core/topping.h"
#include "game/core/toppings.h"

namespace sarvoli {

// What a new player starts with.
struct StartingWallet {
    int money = 0;                // thousands
    int token = 0;                // gems
    int lives = 5;                // clean bowls, 0..5
    double minutesAddLives = 15;  // minutes per refilled life, > 0
    int BonusToken = 0;           // bonus-stage tokens
};

// An item the shop offers only once another one is owned.
struct Prerequisite {
    Topping item = Topping::Mirot;
    Topping needs = Topping::Mirot;
};

// The shop's content and a new player's wallet, as assets/catalogue.json describes them: the values the
// scene builder hands to the progress store.
struct Catalogue {
    std::vector<Toppings> toppings;  // in Topping order, one record per item sold
    BowlData bowlData;
    StartingWallet wallet;
    std::vector<Prerequisite> prerequisites;  // at most one per item
};

}  // namespace sarvoli
