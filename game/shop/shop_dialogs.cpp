/*
 * Shared steps of the shop panels: building labels, paying for an offer, finishing a wait with
 * gems and asking the player. Payments run a model rule on a wallet copied from the progress store
 * and copy the result back; a refused purchase leads to a dialog that can open the bonus panel.
 * Nothing here calls Session::Save.
 */
#include "game/shop/shop_dialogs.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/core/constants.h"
#include "game/core/language.h"
#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"
#include "game/shop/bonus_menu.h"
#include "game/shop/upgrade_manager.h"

namespace sarvoli {

std::string PriceLabel(int price) {
    return fmt::format("{} K", price);
}

std::string WaitLabel(const Session& session, const ShopTexts& texts, int minutes) {
    return ReplaceAll(Localized(session, texts.wait), Constants::ReplaceSymbol, std::to_string(minutes));
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` is found at every position, so the loop below would never end.
    if (from.empty()) {
        return text;
    }
    // The search resumes after the inserted text, so a `to` that contains `from` is not replaced
    // again: "a-a" with "a" to "aa" gives "aa-aa".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string Message(Session& session, LocalizedText MessageTexts::*field) {
    const Language* table = session.texts.Get();
    return table ? Localized(session, table->*field) : std::string();
}

bool CanPay(const ProgressManager& store, Price price) {
    return Wallet{store.money, store.token}.CanPay(price);
}

namespace {

// Runs a purchase rule of the model on the store's money, gems and waits, and keeps what it changed.
template <class Rule>
auto WithStoreAccount(ProgressManager& store, Rule rule) {
    // The rule changes this local wallet, and money and gems reach the store only through the two
    // assignments after it. They run whatever the outcome.
    Wallet wallet{store.money, store.token};
    const auto outcome = rule(PurchaseAccount{wallet, store.lastBuyTimer, store.nextBuyTimer});
    store.money = wallet.money;
    store.token = wallet.gems;
    return outcome;
}

}  // namespace

bool PayAndStartWait(Session& session, const std::string& key, const Offer& offer, engine::DateTime now,
                     const ShopTexts& texts) {
    // The progress store must be attached before this call, and likewise before FinishWithGems.
    ProgressManager& store = *session.ChangeProgress();
    const bool paid = WithStoreAccount(
        store, [&](PurchaseAccount account) { return StartPurchase(account, key, offer, now); });
    if (!paid) {
        ShowNotEnough(session, Message(session, &MessageTexts::notEnoughMoney), texts);
        return false;
    }
    // Polling starts only after the payment has gone through. Without a scheduler the purchase
    // still stands and true is returned.
    if (UpgradeManager* scheduler = UpgradeManager::Instance) {
        scheduler->StartUpgrade();
    }
    return true;
}

FinishNow FinishWithGems(Session& session, const std::string& key, int gems, engine::DateTime now) {
    return WithStoreAccount(*session.ChangeProgress(), [&](PurchaseAccount account) {
        return FinishWaitWithGems(account, key, gems, now);
    });
}

engine::GameObject* ChildNamed(const engine::GameObject& object, std::string_view name) {
    // Looks at direct children only; of two with the same name the first wins.
    for (const auto& child : object.Children()) {
        if (child->Name() == name) {
            return child.get();
        }
    }
    return nullptr;
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void AskYesNo(Session& session, const std::string& question, std::function<void()> onYes,
              const ShopTexts& texts) {
    // Without a notice manager the question is not shown and `onYes` does not run.
    if (NoticeManager* notices = session.notices.Get()) {
        notices->ShowDialog(question, std::move(onYes), {}, Localized(session, texts.yes),
                            Localized(session, texts.no));
    }
}

void ShowNotEnough(Session& session, const std::string& text, const ShopTexts& texts) {
    if (NoticeManager* notices = session.notices.Get()) {
        // The session is captured by reference and must outlive the dialog. The panel's holder is
        // looked up at the press, so the one attached at that moment opens.
        notices->ShowDialog(
            text, [&session] { BonusMenu::OpenBonusPanel(session); }, {}, Localized(session, texts.getBonus),
            Localized(session, texts.no));
    }
}

}  // namespace sarvoli
