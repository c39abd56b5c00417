/*
 * Draws the card of one shop item and takes a purchase from the button click through the question
 * to payment, then reacts when the wait ends. The buttons wired in Start lead to Purchase or
 * SetTokenOption, which only check and ask; Buy, Upgrade or UseToken act after the player's
 * answer. ShowUpgrade redraws the whole card and sets the state the other methods share: the
 * current name, the price indexes and the last shown amount and refill time. Between redraws
 * OnUpgradeProgress overwrites only the countdown texts, while OnUpgradeComplete brings up the
 * delivered item's card again.
 */
#include "game/shop/upgrade_panel.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/constants.h"
#include "game/core/level_manager.h"
#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/core/shown.h"
#include "game/model/purchase_waits.h"
#include "game/model/shop_offer.h"
#include "game/model/upgrade_ladder.h"
#include "game/presentation/move_ui.h"
#include "game/presentation/purchase_pop.h"
#include "game/session/session.h"
#include "game/shop/shop_listener.h"
#include "game/shop/upgrade_manager.h"

namespace sarvoli {
namespace {

// Null is accepted because the Wiring pointers default to null. This switches the whole object on
// or off; whether a visible button can be clicked is set separately by MaxOutButton and
// RevertButton.
void ShowButton(engine::Button* button, bool shown) {
    if (button) {
        button->gameObject().SetActive(shown);
    }
}

void ShowLabel(engine::Text* label, bool shown) {
    if (label) {
        label->gameObject().SetActive(shown);
    }
}

// An item without an entry counts as level 0, so it is offered the first price in its list.
int LevelOf(const std::map<std::string, int>& levels, const std::string& name) {
    const auto found = levels.find(name);
    return found == levels.end() ? 0 : found->second;
}

std::string_view ModeName(UpgradeMode mode) {
    switch (mode) {
        case UpgradeMode::BUY:
            return "BUY";
        case UpgradeMode::AMOUNT:
            return "AMOUNT";
        case UpgradeMode::REFILL:
            return "REFILL";
    }
    return "";
}

}  // namespace

void UpgradePanel::Start() {
    // The slide-in component sits on the extended panel itself. Without it slideIn_ stays empty
    // and UpdatePanel shows the panel without a slide.
    if (wiring_.extendedPanel) {
        slideIn_ = wiring_.extendedPanel->GetComponent<MoveUI>();
    }
    HidePanel();
    ShowButton(wiring_.amountAccelerate, false);
    ShowButton(wiring_.refillAccelerate, false);
    // Skips buttons that were not wired, so a layout may leave some out.
    const auto wire = [](engine::Button* button, std::function<void()> action) {
        if (button) {
            button->onClick.AddPersistentListener(std::move(action));
        }
    };
    wire(wiring_.buyButton, [this] { Purchase(UpgradeMode::BUY); });
    wire(wiring_.amountUpgrade, [this] { Purchase(UpgradeMode::AMOUNT); });
    wire(wiring_.refillUpgrade, [this] { Purchase(UpgradeMode::REFILL); });
    // The first purchase has its gem button on the wait panel, while the two upgrades have theirs
    // on the card. All three ask the same question and differ only in mode.
    wire(wiring_.waitPanel.instantButton.Get(), [this] { SetTokenOption(UpgradeMode::BUY); });
    wire(wiring_.amountAccelerate, [this] { SetTokenOption(UpgradeMode::AMOUNT); });
    wire(wiring_.refillAccelerate, [this] { SetTokenOption(UpgradeMode::REFILL); });
    ListenToShop(this);
}

void UpgradePanel::Update() {
    const ProgressManager* store = SessionOf(world()).Progress();
    // ShowUpgrade stores the language it wrote with, so one change causes one redraw and not one
    // per frame. A hidden panel is left alone, because the next ShowUpgrade writes its texts in
    // the current language anyway.
    if (store && store->lang != shownLang_ && Showing() && !currentName_.empty()) {
        // UpdatePanel reads this flag inside the ShowUpgrade call below, so it must be set before
        // the call and cleared right after, or later openings would lose their slide-in.
        rewritingTexts_ = true;
        ShowUpgrade(currentName_);
        rewritingTexts_ = false;
    }
}

void UpgradePanel::OnDestroy() {
    StopListeningToShop(this);
}

// Looks the record up by name on each call instead of keeping a pointer. The result is also null
// when there is no progress store or the store does not know the name, so callers check it unless
// ShowUpgrade has just found the record.
const Toppings* UpgradePanel::CurrentTopping() const {
    ProgressManager* store = SessionOf(world()).ChangeProgress();
    return store && !currentName_.empty() ? store->GetTopping(currentName_) : nullptr;
}

bool UpgradePanel::Showing() const {
    return ShownSelf(wiring_.panel);
}

// An exact match. The check for an empty name keeps an empty argument from matching before an item
// has been shown.
bool UpgradePanel::ShowsItem(const std::string& name) const {
    return !currentName_.empty() && currentName_ == name;
}

void UpgradePanel::HidePanel() {
    Show(wiring_.panel, false);
}

void UpgradePanel::ShowUpgrade(const std::string& name) {
    ProgressManager* store = SessionOf(world()).ChangeProgress();
    const Toppings* record = store ? store->GetTopping(name) : nullptr;
    if (!record) {
        return;
    }
    shownLang_ = store->lang;
    ShowButton(wiring_.amountAccelerate, false);
    ShowButton(wiring_.refillAccelerate, false);
    // Must come before the prices, the timer keys and UpdatePanel: the helpers called below take
    // no record but find it again through this name.
    currentName_ = std::string(record->Name());
    if (wiring_.toppingImage) {
        wiring_.toppingImage->sprite = record->Image();
    }
    // A level is used directly as an index. At level 2 the card shows RefillAmountPrices()[2], the
    // third price, with WaitTimer()[2]. Both tracks read the same two lists, each at its own
    // level. The indexes are kept because SetTokenOption uses them to find the gem price.
    amountPriceIndex = LevelOf(store->currentAmountLevel, currentName_);
    refillPriceIndex = LevelOf(store->currentRefillTimeLevel, currentName_);
    ShowPriceAndWait(wiring_.amountPriceText, wiring_.amountWaitText, amountPriceIndex);
    ShowPriceAndWait(wiring_.refillPriceText, wiring_.refillWaitText, refillPriceIndex);
    SetText(wiring_.buyPriceText, PriceLabel(record->UnlockPrice()));
    if (Indexes(record->WaitTimer(), static_cast<int>(Toppings::kFirstPurchaseIndex))) {
        SetText(wiring_.buyWaitText, WaitLabel(SessionOf(world()), wiring_.texts,
                                               record->WaitTimer()[Toppings::kFirstPurchaseIndex]));
    }

    const std::string buyKey = TimerKey(currentName_, UpgradeMode::BUY);
    const std::string amountKey = TimerKey(currentName_, UpgradeMode::AMOUNT);
    const std::string refillKey = TimerKey(currentName_, UpgradeMode::REFILL);
    const UpgradeManager* scheduler = UpgradeManager::Instance;
    // A countdown takes the place of the plain value while one exists. The scheduler has no text
    // for a key before it has been polled, so a wait that has just begun shows the plain value
    // until OnUpgradeProgress overwrites it.
    const std::string* amountCountdown = scheduler ? scheduler->GetUpgradeText(amountKey) : nullptr;
    const std::string* refillCountdown = scheduler ? scheduler->GetUpgradeText(refillKey) : nullptr;
    SetText(wiring_.amountText,
            amountCountdown ? *amountCountdown
                            : fmt::format("{} : {}", Message(SessionOf(world()), &MessageTexts::amountLang),
                                          record->amount));
    SetText(wiring_.refillText,
            refillCountdown ? *refillCountdown
                            : fmt::format("{} : {}", Message(SessionOf(world()), &MessageTexts::refillLang),
                                          record->refillTime));
    // TrackAtTop compares these copies and not the record, so they must be set before UpdatePanel
    // runs or the "Max" state would be that of the item shown before.
    lastAmount = record->amount;
    lastRefill = record->refillTime;

    // Three cases: with no wait running the wait panel is hidden, with a polled wait its text is
    // refreshed, and with a wait not yet polled it is left as it is until the next progress
    // report.
    if (!StillWaiting(store->nextBuyTimer, buyKey, world().clock().Now())) {
        wiring_.waitPanel.HidePanel();
    } else if (const std::string* countdown = scheduler ? scheduler->GetUpgradeText(buyKey) : nullptr) {
        wiring_.waitPanel.UpdateText(Message(SessionOf(world()), &MessageTexts::upgradeWait) + "\n" +
                                     *countdown);
    }
    ShowRunningUpgrade(wiring_.amountUpgrade, wiring_.amountAccelerate, amountKey);
    ShowRunningUpgrade(wiring_.refillUpgrade, wiring_.refillAccelerate, refillKey);

    ShowButton(wiring_.buyButton, !record->owned);
    // For an owned item the raw name is only a first value, as UpdatePanel replaces it with the
    // localised name. For one not yet owned, the name is put into the localised description in
    // place of the symbol.
    SetText(wiring_.descriptionDisplay,
            record->owned ? currentName_
                          : ReplaceAll(Message(SessionOf(world()), &MessageTexts::description),
                                       Constants::ReplaceSymbol, currentName_));
    Show(wiring_.extendedPanel, record->owned);
    UpdatePanel();
    Show(wiring_.panel, true);
}

// Needs currentName_ to name an existing record, which ShowUpgrade ensures before calling. Price
// and wait are checked separately, and an index past the end of a list leaves that text unchanged.
// With three prices, level 3 writes none; if the track is at its top, MaxOutButton then puts "Max"
// on the button.
void UpgradePanel::ShowPriceAndWait(engine::Text* price, engine::Text* wait, int index) const {
    const Toppings* record = CurrentTopping();
    if (Indexes(record->RefillAmountPrices(), index)) {
        SetText(price, PriceLabel(record->RefillAmountPrices()[static_cast<std::size_t>(index)]));
    }
    if (Indexes(record->WaitTimer(), index)) {
        SetText(wait, WaitLabel(SessionOf(world()), wiring_.texts,
                                record->WaitTimer()[static_cast<std::size_t>(index)]));
    }
}

// Shows exactly one of the two buttons: the gem button while the key's due time is still ahead,
// the upgrade button otherwise. It reads the progress store without a null check, so call it only
// once the store is known to exist.
void UpgradePanel::ShowRunningUpgrade(engine::Button* upgrade, engine::Button* accelerate,
                                      const std::string& key) const {
    const bool running =
        StillWaiting(SessionOf(world()).ChangeProgress()->nextBuyTimer, key, world().clock().Now());
    ShowButton(accelerate, running);
    ShowButton(upgrade, !running);
}

void UpgradePanel::UpdatePanel() {
    const Toppings* record = CurrentTopping();
    const ProgressManager* store = SessionOf(world()).Progress();
    if (!record || !store) {
        return;
    }
    if (record->owned) {
        SetText(wiring_.descriptionDisplay, record->GetLang(SessionOf(world())));
        Show(wiring_.extendedPanel, true);
        // Skipped on a language change, so that a card already on screen does not slide in again.
        if (MoveUI* slide = slideIn_.Get(); slide && !rewritingTexts_) {
            slide->StartMove();
        }
        // Buttons are reset first because they are shared by all items: one disabled as "Max" for
        // the previous item would otherwise stay disabled. The top-of-ladder checks come after and
        // have the last word.
        RevertButton(wiring_.amountUpgrade);
        RevertButton(wiring_.refillUpgrade);
    }
    const bool amountAtTop = TrackAtTop(UpgradeMode::AMOUNT);
    const bool refillAtTop = TrackAtTop(UpgradeMode::REFILL);
    if (amountAtTop) {
        MaxOutButton(wiring_.amountUpgrade);
    }
    if (refillAtTop) {
        MaxOutButton(wiring_.refillUpgrade);
    }
    // A track with nothing more on sale has no wait to announce beside its "Max".
    ShowLabel(wiring_.amountWaitText, !amountAtTop);
    ShowLabel(wiring_.refillWaitText, !refillAtTop);
}

void UpgradePanel::MaxOutButton(engine::Button* button) {
    if (!button) {
        return;
    }
    Show(ChildNamed(button->gameObject(), "coinIcon"), false);
    if (auto* label = button->gameObject().GetComponentInChildren<engine::Text>(true)) {
        label->SetText("Max");
    }
    button->SetInteractable(false);
}

// Does not restore the label. ShowPriceAndWait has already written the price over an earlier "Max"
// by the time UpdatePanel calls this, so only the coin and the clickability are left to bring
// back.
void UpgradePanel::RevertButton(engine::Button* button) {
    if (!button) {
        return;
    }
    Show(ChildNamed(button->gameObject(), "coinIcon"), true);
    button->SetInteractable(true);
}

// Calling this while the scheduler is already polling changes nothing.
void UpgradePanel::ContinueUpgrade() {
    if (UpgradeManager* scheduler = UpgradeManager::Instance) {
        scheduler->StartUpgrade();
    }
}

// Prefers the stored level over the index cached at the last redraw, which serves only when the
// store has no entry. Any mode but AMOUNT is read as the refill track, so BUY must not be passed.
// The progress store must exist.
int UpgradePanel::TrackLevel(UpgradeMode mode) const {
    const ProgressManager& store = *SessionOf(world()).Progress();
    const auto& levels =
        mode == UpgradeMode::AMOUNT ? store.currentAmountLevel : store.currentRefillTimeLevel;
    const auto found = levels.find(currentName_);
    if (found != levels.end()) {
        return found->second;
    }
    return mode == UpgradeMode::AMOUNT ? amountPriceIndex : refillPriceIndex;
}

// Judges by the value last shown, not by the level; the level only picks the price. As in
// TrackLevel, any mode but AMOUNT means refill.
bool UpgradePanel::TrackAtTop(UpgradeMode mode) const {
    const ProgressManager& store = *SessionOf(world()).Progress();
    return mode == UpgradeMode::AMOUNT ? AtLadderTop(lastAmount, store.amountUpgrade)
                                       : AtLadderTop(lastRefill, store.refillTimeUpgrade);
}

// Checks that there is something to sell and that the player can pay before asking, so the
// question appears only for a purchase that was affordable at that moment. No money moves here;
// payment waits for the answer.
void UpgradePanel::Purchase(UpgradeMode mode) {
    const Toppings* record = CurrentTopping();
    ProgressManager* store = SessionOf(world()).ChangeProgress();
    if (!record || !store) {
        if (engine::log::DebugMode()) {
            engine::log::Warning("Can't Purchase, Current Topping is null");
        }
        return;
    }
    // The parts are joined as the localised phrase, a space, the localised item name and a
    // question mark.
    const std::string question =
        [&] {
            if (mode == UpgradeMode::BUY) {
                return Message(SessionOf(world()), &MessageTexts::confirmLang);
            }
            return Message(SessionOf(world()), &MessageTexts::upgradeLang);
        }() +
        " " + record->GetLang(SessionOf(world())) + "?";
    std::optional<Offer> offer;
    if (mode == UpgradeMode::BUY) {
        offer = FirstPurchaseOffer(record->owned, record->UnlockPrice(), record->WaitTimer());
    } else {
        // The level is also written back to the cached index, so that a later gem question for
        // this track uses the same step as the price quoted here.
        const int level = TrackLevel(mode);
        (mode == UpgradeMode::AMOUNT ? amountPriceIndex : refillPriceIndex) = level;
        offer = TrackOffer(level, TrackAtTop(mode), record->RefillAmountPrices(), record->WaitTimer());
    }
    if (!offer) {
        return;
    }
    if (!CanPay(*store, Price::InMoney(offer->price))) {
        ShowNotEnough(SessionOf(world()), Message(SessionOf(world()), &MessageTexts::notEnoughMoney),
                      wiring_.texts);
        return;
    }
    // The name, key and offer are copied into the callback because the answer comes later, when
    // the local offer no longer exists and currentName_ may have changed.
    AskYesNo(
        SessionOf(world()), question,
        [this, asked = AskedOffer{currentName_, TimerKey(currentName_, mode), *offer}, mode] {
            if (mode == UpgradeMode::BUY) {
                Buy(asked);
            } else {
                Upgrade(asked, mode);
            }
        },
        wiring_.texts);
}

// Touches no part of the card: the countdown reaches the wait panel through OnUpgradeProgress.
void UpgradePanel::Buy(const AskedOffer& asked) {
    ProgressManager& store = *SessionOf(world()).ChangeProgress();
    // A buy already running is not paid twice.
    if (!PurchaseRunning(store.lastBuyTimer, asked.key)) {
        PayAndStartWait(SessionOf(world()), asked.key, asked.offer, world().clock().Now(), wiring_.texts);
    }
    SessionOf(world()).Save(SavePoint::PurchasePaid);
}

void UpgradePanel::Upgrade(const AskedOffer& asked, UpgradeMode mode) {
    // Payment can still fail here although Purchase checked the money, since the balance may have
    // changed while the question was open. In that case neither the buttons nor the save are
    // touched.
    if (!PayAndStartWait(SessionOf(world()), asked.key, asked.offer, world().clock().Now(), wiring_.texts)) {
        return;
    }
    // The two buttons are shared by all items, so they are swapped only if the card still shows
    // the item that was paid for. Otherwise ShowRunningUpgrade picks the right one when that item
    // is next shown.
    if (ShowsItem(asked.item)) {
        const bool amount = mode == UpgradeMode::AMOUNT;
        ShowButton(amount ? wiring_.amountUpgrade : wiring_.refillUpgrade, false);
        ShowButton(amount ? wiring_.amountAccelerate : wiring_.refillAccelerate, true);
    }
    SessionOf(world()).Save(SavePoint::PurchasePaid);
}

void UpgradePanel::SetTokenOption(UpgradeMode mode) {
    const Toppings* record = CurrentTopping();
    if (!record) {
        return;
    }
    // The upgrade tracks take their place from the cached indexes, so this relies on ShowUpgrade
    // or Purchase having set them for the current item.
    const int place = mode == UpgradeMode::BUY      ? kFirstPurchasePlace
                      : mode == UpgradeMode::AMOUNT ? amountPriceIndex
                                                    : refillPriceIndex;
    const std::optional<int> gems = InstantPrice(record->InstantCost(), place);
    if (!gems) {
        return;
    }
    // The letter N in the localised text stands for the price: at 5 gems it becomes "5". Any other
    // capital N in that text would be replaced as well, so translations must keep it for the price
    // alone.
    AskYesNo(
        SessionOf(world()),
        ReplaceAll(Message(SessionOf(world()), &MessageTexts::tokenConfirmLang), "N", std::to_string(*gems)),
        [this, key = TimerKey(currentName_, mode), gems = *gems] { UseToken(key, gems); }, wiring_.texts);
}

// Uses the key and price fixed when the question was asked. Only a lack of gems is reported to the
// player; the other outcomes need no message here.
void UpgradePanel::UseToken(const std::string& key, int gems) {
    // A wait that ended while the question was open is not paid for, nor started again.
    if (FinishWithGems(SessionOf(world()), key, gems, world().clock().Now()) == FinishNow::CannotPay) {
        ShowNotEnough(SessionOf(world()), Message(SessionOf(world()), &MessageTexts::notEnoughToken),
                      wiring_.texts);
    }
}

// Called on every poll for each pending key, so reports whose item name does not occur in the
// current name are dropped. The countdown replaces the plain amount or refill text, which returns
// when the completed upgrade redraws the card.
void UpgradePanel::OnUpgradeProgress(const std::string& topping, engine::TimeSpan time, UpgradeMode mode) {
    if (currentName_.empty() || currentName_.find(topping) == std::string::npos) {
        return;
    }
    const std::string text = engine::FormatCountdown(time);
    switch (mode) {
        case UpgradeMode::BUY:
            wiring_.waitPanel.UpdateText(Message(SessionOf(world()), &MessageTexts::upgradeWait) + "\n" +
                                         text);
            break;
        case UpgradeMode::AMOUNT:
            SetText(wiring_.amountText, text);
            break;
        case UpgradeMode::REFILL:
            SetText(wiring_.refillText, text);
            break;
    }
}

// The event arrives after the item's record has changed and its timer key is gone, so the redraw
// below already shows the new value and no running wait. Bowl-set completions are left out because
// this card shows toppings only.
void UpgradePanel::OnUpgradeComplete(const std::string& topping, UpgradeMode mode) {
    if (topping.find(kBowlSetTimerKey) != std::string::npos) {
        return;
    }
    engine::log::Debug("Upgrade {} completed, mode: {}", topping, ModeName(mode));
    ProgressManager* store = SessionOf(world()).ChangeProgress();
    const Toppings* record = store ? store->GetTopping(topping) : nullptr;
    // Falls back to the raw name, so the notice can still be shown when no record is found.
    const std::string name = record ? record->GetLang(SessionOf(world())) : topping;
    LocalizedText MessageTexts::*notice = &MessageTexts::upgradeDone;
    if (mode == UpgradeMode::BUY) {
        wiring_.waitPanel.HidePanel();
    } else {
        // A pointer to a member picks which localised text to use; Message resolves it below, when
        // the notice is built.
        notice =
            mode == UpgradeMode::AMOUNT ? &MessageTexts::upgradeAmountDone : &MessageTexts::upgradeRefillDone;
    }
    if (NoticeManager* notices = SessionOf(world()).notices.Get()) {
        notices->ShowPooledMessage(
            ReplaceAll(Message(SessionOf(world()), notice), Constants::ReplaceSymbol, name));
    }
    // Through the scheduler, so that the bowl-set panel gives way to the item just delivered.
    if (UpgradeManager* scheduler = UpgradeManager::Instance) {
        scheduler->ShowMenu(topping);
    } else {
        ShowUpgrade(topping);
    }
    // Runs after the redraw, so the effect plays on the delivered item's card. If the name had no
    // record, ShowUpgrade kept the earlier card and no effect is played on it.
    if (ShowsItem(topping)) {
        PopPurchase(DeliveredPart(mode));
    }
}

// What shows a delivery of that kind: the item's picture for the item itself, else the upgrade's button.
engine::GameObject* UpgradePanel::DeliveredPart(UpgradeMode mode) const {
    engine::Component* part = wiring_.toppingImage;
    if (mode == UpgradeMode::AMOUNT) {
        part = wiring_.amountUpgrade;
    } else if (mode == UpgradeMode::REFILL) {
        part = wiring_.refillUpgrade;
    }
    return part ? &part->gameObject() : nullptr;
}

// Brings the card up to date on entering the menu screen. ShowUpgrade ends by showing the panel,
// so this also reopens one that was hidden after an item had been shown.
void UpgradePanel::OnSceneChanged(const std::string& sceneName) {
    if (sceneName == Constants::MenuScreen && !currentName_.empty()) {
        ShowUpgrade(currentName_);
    }
}

}  // namespace sarvoli
