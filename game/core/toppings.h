#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "game/core/localized_text.h"
#include "game/core/topping.h"
#include "game/model/item_progress.h"
#include "game/model/shop_offer.h"

namespace sarvoli {

// The catalogue record of one item: the player's progress with it (owned, stock, refill: ItemProgress),
// and its price and timer tables. The progress store holds the live records; a level keeps its own copies.
//
// Upgrade tables: each owned item has two tracks, AMOUNT and REFILL, each at a level 0..5. The upgrade of a
// track from level L costs RefillAmountPrices()[L] money, waits WaitTimer()[L] minutes and can be finished
// at once for InstantCost()[L] gems; both tracks share the tables. The first purchase costs UnlockPrice()
// and uses index 5 of WaitTimer() and InstantCost(). The tables therefore hold six entries each.
class Toppings : public ItemProgress {
  public:
    // The values a scene sets up for one record.
    struct Definition {
        Topping name = Topping::Mirot;
        std::string picture;  // one emoji, the item's picture in the shop
        bool owned = false;
        int amount = 6;
        float refillTime = 12;
        int unlockPrice = 0;                  // money, thousands
        std::vector<int> refillAmountPrices;  // money, thousands, by track level
        std::vector<int> waitTimer;           // minutes, by track level; index 5 = first purchase
        std::vector<int> instantCost;         // gems, same indexing as waitTimer
        LocalizedText itemLang;               // display name
    };

    static constexpr std::size_t kTableSize = 6;
    static constexpr std::size_t kFirstPurchaseIndex = kFirstPurchasePlace;

    Toppings() = default;
    explicit Toppings(Definition definition);

    // The enumerator name of the item ("Kerupuk").
    std::string_view Name() const { return ToppingName(name); }
    Topping Item() const { return name; }
    int UnlockPrice() const { return unlockPrice; }
    const std::vector<int>& RefillAmountPrices() const { return refillAmountPrices; }
    const std::vector<int>& WaitTimer() const { return waitTimer; }
    const std::vector<int>& InstantCost() const { return instantCost; }
    const engine::Sprite& Image() const { return image; }
    // A drawn picture in place of the catalogue's emoji.
    void SetImage(engine::Sprite picture) { image = std::move(picture); }
    // The display name at the progress store's current language index.
    const std::string& GetLang(const Session& session) const { return Localized(session, itemLang); }
    // The display name in both languages.
    const LocalizedText& ItemLang() const { return itemLang; }

  private:
    Topping name = Topping::Mirot;
    engine::Sprite image;
    int unlockPrice = 0;
    std::vector<int> refillAmountPrices;
    std::vector<int> waitTimer;
    std::vector<int> instantCost;
    LocalizedText itemLang;
};

}  // namespace sarvoli
