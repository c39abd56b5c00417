/*
 * Runs the bowl card on top of the progress store: ShowCount rewrites the card for a given count,
 * AddBowl asks and starts the paid wait, and the scheduler's reports carry that wait to its end.
 * Whether a step is pending is read from the store's `nextBuyTimer` each time and not kept here.
 * The stored count rises only in OnUpgradeComplete; paying gems just closes the overlay and shows
 * the coming count ahead of it.
 */
#include "game/shop/upgrade_bowl_set.h"

#include <algorithm>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/constants.h"
#include "game/core/level_manager.h"
#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/core/shown.h"
#include "game/model/purchase_waits.h"
#include "game/model/shop_offer.h"
#include "game/presentation/purchase_pop.h"
#include "game/session/session.h"
#include "game/shop/shop_listener.h"
#include "game/shop/upgrade_manager.h"

namespace sarvoli {
namespace {

void SetLabel(const engine::Button& button, const std::string& label) {
    if (auto* text = button.gameObject().GetComponentInChildren<engine::Text>(true)) {
        text->SetText(label);
    }
}

}  // namespace

void UpgradeBowlSet::Start() {
    if (const ProgressManager* store = SessionOf(world()).Progress()) {
        ShowCount(store->maxBowl);
    }
    HidePanel();
    wiring_.waitPanel.SetInstantButtonListener([this] { OfferGems(); });
    ListenToShop(this);
}

// Compares the store's language with the one ShowCount last recorded, so a change rewrites the
// card once. A hidden card needs no rewrite, because ShowPanel calls ShowCount anyway.
void UpgradeBowlSet::Update() {
    const ProgressManager* store = SessionOf(world()).Progress();
    if (store && store->lang != shownLang_ && Showing()) {
        ShowCount(store->maxBowl);
    }
}

void UpgradeBowlSet::OnDestroy() {
    StopListeningToShop(this);
}

void UpgradeBowlSet::ShowPanel() {
    Show(wiring_.panel, true);
    // A wait still running keeps its overlay; without one, an overlay left from an earlier step
    // must not cover the card.
    if (!StepPending()) {
        wiring_.waitPanel.HidePanel();
    }
    if (const ProgressManager* store = SessionOf(world()).Progress()) {
        ShowCount(store->maxBowl);
    }
}

void UpgradeBowlSet::HidePanel() {
    Show(wiring_.panel, false);
}

bool UpgradeBowlSet::Showing() const {
    return ShownSelf(wiring_.panel);
}

bool UpgradeBowlSet::StepPending() const {
    const ProgressManager* store = SessionOf(world()).Progress();
    return store && PurchaseRunning(store->nextBuyTimer, itemName);
}

void UpgradeBowlSet::ShowCount(int count) {
    const ProgressManager* store = SessionOf(world()).Progress();
    shownLang_ = store ? store->lang : -1;
    SetText(wiring_.description, Message(SessionOf(world()), &MessageTexts::bowlSet));
    SetText(wiring_.bowlInfo,
            ReplaceAll(Message(SessionOf(world()), &MessageTexts::bowlAmount), "N", std::to_string(count)));
    // Without a store there is no price to offer, so the card closes in the same way as for a full
    // set.
    if (!store || count >= maxBowl) {
        ShowMaxedOut();
        return;
    }
    engine::Button* add = wiring_.addButton;
    if (!add) {
        return;
    }
    // The tables are indexed by the bowls already held, less one: with 2 bowls on the counter,
    // entry 1 holds the price and the wait of the third. The checks below guard the subscripts,
    // and a label without an entry keeps its old text.
    const int index = count - 1;
    const BowlData& table = store->bowlData;
    if (Indexes(table.UnlockPrice(), index)) {
        SetLabel(*add, PriceLabel(table.UnlockPrice()[static_cast<std::size_t>(index)]));
    }
    if (Indexes(table.WaitTimer(), index)) {
        SetText(wiring_.waitText, WaitLabel(SessionOf(world()), wiring_.texts,
                                            table.WaitTimer()[static_cast<std::size_t>(index)]));
    }
    // ShowMaxedOut hides the wait text and the coin, so both are put back whenever a step is on
    // sale.
    Show(wiring_.waitText ? &wiring_.waitText->gameObject() : nullptr, true);
    Show(ChildNamed(add->gameObject(), "coin"), true);
    // This method runs many times in the life of the card. Without the removal each run would add
    // one more listener, and a single press would call AddBowl several times.
    add->onClick.RemoveAllListeners();
    add->onClick.AddListener([this] { AddBowl(); });
    // While a bowl is on its way, a second purchase would pay again and restart the wait.
    add->SetInteractable(!StepPending());
}

void UpgradeBowlSet::ShowMaxedOut() {
    SetText(wiring_.description, Localized(SessionOf(world()), maxedOutString));
    Show(wiring_.waitText ? &wiring_.waitText->gameObject() : nullptr, false);
    engine::Button* add = wiring_.addButton;
    if (!add) {
        return;
    }
    add->onClick.RemoveAllListeners();
    add->SetInteractable(false);
    Show(ChildNamed(add->gameObject(), "coin"), false);
    SetLabel(*add, "Max");
}

void UpgradeBowlSet::AddBowl() {
    ProgressManager* store = SessionOf(world()).ChangeProgress();
    // Tested against the store at the moment of the press, whatever state the button was last
    // drawn in.
    if (!store || StepPending() || store->maxBowl >= maxBowl) {
        return;
    }
    currentBowlIndex = store->maxBowl - 1;
    const BowlData& table = store->bowlData;
    const std::optional<Offer> offer =
        BowlOffer(store->maxBowl, maxBowl, table.UnlockPrice(), table.WaitTimer());
    if (!offer) {
        return;
    }
    if (!CanPay(*store, Price::InMoney(offer->price))) {
        ShowNotEnough(SessionOf(world()), Message(SessionOf(world()), &MessageTexts::notEnoughMoney),
                      wiring_.texts);
        return;
    }
    // Runs only once the player answers, so the pending test is made again then: a step started in
    // the meantime must not be paid for twice. The offer is copied into the closure, which keeps
    // the price and wait that were current when the question was asked.
    const auto buy = [this, offer = *offer] {
        if (!StepPending() &&
            PayAndStartWait(SessionOf(world()), itemName, offer, world().clock().Now(), wiring_.texts) &&
            wiring_.addButton) {
            // Reached only when the payment went through and the wait began; otherwise the button
            // stays as it was.
            wiring_.addButton->SetInteractable(false);
        }
    };
    AskYesNo(SessionOf(world()),
             Message(SessionOf(world()), &MessageTexts::confirmLang) + " " +
                 table.GetString(SessionOf(world())) + "?",
             buy, wiring_.texts);
}

void UpgradeBowlSet::OfferGems() {
    const ProgressManager* store = SessionOf(world()).Progress();
    // The pending step's own gem price: the count rises only when the step is delivered.
    const std::optional<int> price =
        store ? InstantPrice(store->bowlData.InstantCost(), store->maxBowl - 1) : std::nullopt;
    if (!price) {
        return;
    }
    // The price travels with the answer, so the gems charged are the number named in the question
    // even if the count changes while it is open.
    AskYesNo(
        SessionOf(world()),
        ReplaceAll(Message(SessionOf(world()), &MessageTexts::tokenConfirmLang), "N", std::to_string(*price)),
        [this, price = *price] { UseToken(price); }, wiring_.texts);
}

void UpgradeBowlSet::UseToken(int price) {
    // A bowl delivered while the question was open is not paid for, nor started again.
    switch (FinishWithGems(SessionOf(world()), itemName, price, world().clock().Now())) {
        case FinishNow::CannotPay:
            if (NoticeManager* notices = SessionOf(world()).notices.Get()) {
                notices->ShowMessage(Message(SessionOf(world()), &MessageTexts::notEnoughToken));
            }
            return;
        case FinishNow::AlreadyEnded:
            return;
        case FinishNow::Finished:
            FinishStep();
            return;
    }
}

// Shows one bowl more than the store holds, because both callers run before the count is raised:
// with 2 bowls stored the card already reads 3. The clamp keeps a full set at `maxBowl`. A
// progress store must exist here, as it is used without a test.
void UpgradeBowlSet::FinishStep() {
    const ProgressManager& store = *SessionOf(world()).Progress();
    wiring_.waitPanel.HidePanel();
    ShowCount(std::clamp(store.maxBowl + 1, 0, maxBowl));
}

void UpgradeBowlSet::OnUpgradeProgress(const std::string& topping, engine::TimeSpan time, UpgradeMode) {
    // The scheduler reports on every item through the same event, so other names are passed over.
    if (topping != itemName) {
        return;
    }
    wiring_.waitPanel.UpdateText(Message(SessionOf(world()), &MessageTexts::upgradeWait) + "\n" +
                                 engine::FormatCountdown(time));
    if (wiring_.addButton) {
        wiring_.addButton->SetInteractable(false);
    }
}

void UpgradeBowlSet::OnUpgradeComplete(const std::string& topping, UpgradeMode) {
    ProgressManager* store = SessionOf(world()).ChangeProgress();
    if (topping != itemName || !store) {
        return;
    }
    // The set is complete already: no bowl is added, but the wait is over and its overlay goes with it.
    if (store->maxBowl == maxBowl) {
        wiring_.waitPanel.HidePanel();
        return;
    }
    if (NoticeManager* notices = SessionOf(world()).notices.Get()) {
        notices->ShowPooledMessage(Message(SessionOf(world()), &MessageTexts::upgradeBowlDone));
    }
    // Must come before the increment, since FinishStep adds one itself: with 2 stored it shows 3,
    // while after the increment it would show 4. The add button can be pressed again if another
    // bowl is on sale, because the scheduler clears the pending key before it announces the
    // completion.
    FinishStep();
    store->maxBowl += 1;
    PopPurchase(wiring_.addButton ? &wiring_.addButton->gameObject() : nullptr);
}

void UpgradeBowlSet::OnSceneChanged(const std::string& sceneName) {
    if (sceneName == Constants::MenuScreen) {
        ShowPanel();
    } else {
        HidePanel();
    }
}

}  // namespace sarvoli
