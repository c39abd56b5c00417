#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace sarvoli {

// The stocks of the counter's items during one level. The unit that empties an item's stock starts its
// refill; once the refill's time has passed the stock is full again.
struct LevelStocks {
    std::map<std::string, int, std::less<>> toppingsAmount;  // units left, by item name

    // An item's stock as the level starts; an item already counted keeps what it has.
    void CountItem(const std::string& name, int amount);
    // Units left of item `name` (0 for an unknown item).
    int Stock(std::string_view name) const;
    // Takes one unit of `name`; says whether that unit emptied the stock, so its refill starts.
    bool TakeOne(const std::string& name);
    // The stock of `name` is full again, at `amount` units.
    void Restock(const std::string& name, int amount);
};

// One refill under way, stepped once a frame so it stops with the game's time. Its amount and time are the
// item's as the refill starts (upgrades bought before then included), and the time counts in whole seconds.
class StockRefill {
  public:
    StockRefill(int amount, float refillTime);

    // One frame of `seconds`; says whether the refill still runs. The step after its time has passed finds
    // it done.
    bool Step(double seconds);
    // How much of the time has passed, 0 to 1.
    float Share() const { return static_cast<float>(elapsed_ / seconds_); }
    int Amount() const { return amount_; }
    float Seconds() const { return seconds_; }

  private:
    int amount_;
    float seconds_;
    double elapsed_ = 0;
};

}  // namespace sarvoli
