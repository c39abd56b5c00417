#include "game/model/level_stocks.h"

#include <cmath>

#include "engine/core/time.h"

namespace sarvoli {

void LevelStocks::CountItem(const std::string& name, int amount) {
    toppingsAmount.try_emplace(name, amount);
}

int LevelStocks::Stock(std::string_view name) const {
    const auto stock = toppingsAmount.find(name);
    return stock == toppingsAmount.end() ? 0 : stock->second;
}

bool LevelStocks::TakeOne(const std::string& name) {
    int& stock = toppingsAmount[name];
    stock -= 1;
    return stock == 0;
}

void LevelStocks::Restock(const std::string& name, int amount) {
    toppingsAmount[name] = amount;
}

StockRefill::StockRefill(int amount, float refillTime) : amount_(amount), seconds_(std::trunc(refillTime)) {}

bool StockRefill::Step(double seconds) {
    // Frame times summed fall a little short of whole seconds; within the engine's margin the time is over.
    if (elapsed_ + engine::kTimeEpsilon >= seconds_) {
        return false;
    }
    elapsed_ += seconds;
    return true;
}

}  // namespace sarvoli
