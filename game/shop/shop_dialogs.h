#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "game/core/localized_text.h"
#include "game/core/message_texts.h"
#include "game/model/shop_offer.h"
#include "game/model/shop_purchase.h"
#include "game/model/wallet.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace sarvoli {

class ProgressManager;
class Session;

// The words the shop panels put on their dialog buttons and next to their prices, in both languages.
struct ShopTexts {
    LocalizedText yes;
    LocalizedText no;
    LocalizedText getBonus;
    LocalizedText wait;  // {N} = minutes of waiting
};

// "150 K": a price in thousands.
std::string PriceLabel(int price);
// How long a purchase waits, from the minutes of its wait table.
std::string WaitLabel(const Session& session, const ShopTexts& texts, int minutes);
// `text` with every `from` replaced by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
// A message of the game's table in the player's language; empty before the table exists.
std::string Message(Session& session, LocalizedText MessageTexts::*field);

// Whether the store's money or gems can pay `price`.
bool CanPay(const ProgressManager& store, Price price);

// Pays the offer and starts its wait under `key`, the purchase time being `now` (the model's
// StartPurchase), then has the scheduler poll. A wallet that cannot pay gets the not-enough dialog instead
// and false is returned.
bool PayAndStartWait(Session& session, const std::string& key, const Offer& offer, engine::DateTime now,
                     const ShopTexts& texts);
// Finishes the wait under `key` at once for `gems` from the store (the model's FinishWaitWithGems).
FinishNow FinishWithGems(Session& session, const std::string& key, int gems, engine::DateTime now);

// The child of `object` named `name`, or null.
engine::GameObject* ChildNamed(const engine::GameObject& object, std::string_view name);
void SetText(engine::Text* text, const std::string& value);
// Whether `index` is an index of `table`.
template <class Table>
bool Indexes(const Table& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < table.size();
}

// The question with the answers yes and no; yes runs `onYes`, both close it.
void AskYesNo(Session& session, const std::string& question, std::function<void()> onYes,
              const ShopTexts& texts);
// Not enough money or gems: "Get Bonus" opens the bonus panel, "No" only closes.
void ShowNotEnough(Session& session, const std::string& text, const ShopTexts& texts);

}  // namespace sarvoli
