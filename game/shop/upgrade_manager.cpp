/*
 * Carries paid purchases and upgrades from their wait to their effect. StartUpgrade runs one
 * routine that polls every frame: it reports the time left for each pending key, applies the keys
 * that have fallen due, clears them and tells the listeners. When the store's `nextBuyTimer` has
 * emptied, the routine saves and ends, so a later purchase needs StartUpgrade again; `running_`
 * prevents a second routine. Per-key state sits in vectors addressed by a fixed index, which lets
 * listeners and completions change the store's timers during a poll. The manager also shows its
 * layer on the menu once the menu tour is done.
 */
#include "game/shop/upgrade_manager.h"

#include <array>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/constants.h"
#include "game/core/level_manager.h"
#include "game/core/progress_manager.h"
#include "game/core/topping.h"
#include "game/model/purchase_waits.h"
#include "game/model/upgrade_ladder.h"
#include "game/presentation/audio_static.h"
#include "game/session/session.h"
#include "game/shop/upgrade_bowl_set.h"
#include "game/shop/upgrade_panel.h"

namespace sarvoli {

// Set in Awake and null again once that manager is destroyed, so callers test it before use.
UpgradeManager* UpgradeManager::Instance = nullptr;

// Out of line: a weak reference needs the whole class to take its target's token.
UpgradeManager::UpgradeManager(Wiring wiring)
    : upgradePanel(wiring.upgradePanel), upgradeBowl(wiring.upgradeBowl), layer_(wiring.layer) {}

namespace {

// One timer key the poll looks for. Its `index` is also its place in `pending_`, `dues_`,
// `shownSeconds_` and `textWritten_`.
struct PolledKey {
    std::string key;
    UpgradeMode mode;
    bool bowlSet;
    std::size_t index;  // in the order every key is examined, over all items
};

// One item's keys in the order they are examined: the bowl set's bare key first (Mangkok only), then the
// purchase, the amount and the refill.
struct PolledItem {
    std::string name;
    std::vector<PolledKey> keys;
};

// The counter runs on across items, so each item takes three indexes in a row and Mangkok four.
// The order within an item is also the order in which its keys complete when several fall due in
// one poll.
std::vector<PolledItem> MakePolledItems() {
    std::vector<PolledItem> items;
    std::size_t next = 0;
    for (int index = 0; index < kToppingCount; ++index) {
        const Topping item = static_cast<Topping>(index);
        PolledItem polled{std::string(ToppingName(item)), {}};
        if (item == Topping::Mangkok) {
            polled.keys.push_back({std::string(kBowlSetTimerKey), UpgradeMode::BUY, true, next++});
        }
        for (UpgradeMode mode : {UpgradeMode::BUY, UpgradeMode::AMOUNT, UpgradeMode::REFILL}) {
            polled.keys.push_back({TimerKey(item, mode), mode, false, next++});
        }
        items.push_back(std::move(polled));
    }
    return items;
}

// Built once: a poll looks keys up without making strings.
const std::vector<PolledItem>& PolledItems() {
    static const std::vector<PolledItem> items = MakePolledItems();
    return items;
}

// Each polled key's index, so that a poll finds the few pending keys instead of looking up every key.
const std::map<std::string, std::size_t, std::less<>>& PolledKeyIndex() {
    static const std::map<std::string, std::size_t, std::less<>> index = [] {
        std::map<std::string, std::size_t, std::less<>> made;
        for (const PolledItem& item : PolledItems()) {
            for (const PolledKey& polled : item.keys) {
                // The vectors are sized by this map, so the key strings have to be distinct: a
                // repeated key would make the map smaller than the highest index needs.
                made.emplace(polled.key, polled.index);
            }
        }
        return made;
    }();
    return index;
}

void WarnLadderTop(std::string_view key) {
    engine::log::Warning("Upgrade {} completed without effect: the item is already at the top of its ladder",
                         key);
}

}  // namespace

void UpgradeManager::Awake() {
    Instance = this;
}

void UpgradeManager::Start() {
    SetLayerVisible(false);
    ProgressManager* store = SessionOf(world()).ChangeProgress();
    if (!store) {
        return;
    }
    if (LevelManager* levels = store->LevelManager()) {
        levels->OnChangeScene.Subscribe(this, &UpgradeManager::OnSceneChanged);
    }
    // Polling does not begin here but when the store announces that progress is loaded.
    store->OnLoad.Subscribe(this, &UpgradeManager::OnProgressLoaded);
}

void UpgradeManager::OnDisable() {
    // Deactivating the object stops its routines.
    if (!routine_.IsRunning()) {
        // A routine stopped by deactivation never reaches its own reset of this flag. Left set, it
        // would make every later StartUpgrade return at once.
        running_ = false;
    }
}

void UpgradeManager::OnDestroy() {
    if (ProgressManager* store = SessionOf(world()).ChangeProgress()) {
        if (LevelManager* levels = store->LevelManager()) {
            levels->OnChangeScene.Unsubscribe(this, &UpgradeManager::OnSceneChanged);
        }
        store->OnLoad.Unsubscribe(this, &UpgradeManager::OnProgressLoaded);
    }
    // Another manager may have taken the pointer in its own Awake before this one is destroyed,
    // and must keep it.
    if (Instance == this) {
        Instance = nullptr;
    }
}

static bool MenuTourDone(const Session& session) {
    const ProgressManager* store = session.Progress();
    // Without a store no flag could ever be set, so the tour counts as done and does not hold the
    // layer back.
    return store == nullptr || store->menuTutsDone;
}

void UpgradeManager::OnSceneChanged(const std::string& sceneName) {
    // Ends a wait left from an earlier scene change; otherwise, leaving the menu in mid-tour could
    // let it show the layer over another scene.
    StopCoroutine(layerWait_);
    const bool menu = sceneName == Constants::MenuScreen;
    SetLayerVisible(menu && MenuTourDone(SessionOf(world())));
    if (menu && !MenuTourDone(SessionOf(world()))) {
        layerWait_ = StartCoroutine(ShowLayerAfterTour());
    }
}

engine::Routine UpgradeManager::ShowLayerAfterTour() {
    co_await engine::WaitUntil([&session = SessionOf(world())] { return MenuTourDone(session); });
    SetLayerVisible(true);
}

void UpgradeManager::OnProgressLoaded() {
    engine::log::Debug("Upgrade Manager Initialize and Starting Upgrade");
    StartUpgrade();
}

void UpgradeManager::SetLayerVisible(bool visible) {
    if (engine::GameObject* layer = layer_.Get()) {
        layer->SetActive(visible);
    }
}

void UpgradeManager::StartUpgrade() {
    if (running_) {
        return;
    }
    // Returns with `running_` still false, so a call made after the object is active again can
    // start the routine.
    if (!gameObject().ActiveInHierarchy()) {
        engine::log::Warning("The upgrade scheduler is inactive and cannot poll");
        return;
    }
    // Set before the routine starts: its first poll runs inside this call, and a purchase made by a
    // listener of that poll must not start a second routine.
    running_ = true;
    // With nothing pending the routine ends inside this call and has already reset `running_`, so
    // the flag must not be set after it.
    routine_ = StartCoroutine(CalculateUpgrade());
}

// ShowMenu and ShowBowlMenu each hide the other's panel first, so that the two are not open
// together.
void UpgradeManager::ShowMenu(const std::string& name) {
    if (UpgradeBowlSet* bowls = upgradeBowl.Get()) {
        bowls->HidePanel();
    }
    if (UpgradePanel* panel = upgradePanel.Get()) {
        panel->ShowUpgrade(name);
    }
}

void UpgradeManager::ShowBowlMenu() {
    if (UpgradePanel* panel = upgradePanel.Get()) {
        panel->HidePanel();
    }
    if (UpgradeBowlSet* bowls = upgradeBowl.Get()) {
        bowls->ShowPanel();
    }
}

// Only the mode is passed on: the panel buys for the item it is showing, so ShowMenu has to come
// first, as in ToppingLock::PurchaseTopping.
void UpgradeManager::PurchaseTopping(UpgradeMode mode) {
    if (UpgradePanel* panel = upgradePanel.Get()) {
        panel->Purchase(mode);
    }
}

// Gives null when the key has no countdown text. The pointer leads into the map and dies with the
// entry, which ClearKey erases on completion, so it should not be kept across frames.
const std::string* UpgradeManager::GetUpgradeText(std::string_view key) const {
    const auto found = _upgradeTimeInProgress.find(key);
    return found == _upgradeTimeInProgress.end() ? nullptr : &found->second;
}

engine::Routine UpgradeManager::CalculateUpgrade() {
    const ProgressManager* store = SessionOf(world()).Progress();
    // Nothing was pending at the start, so nothing has changed and no save is made.
    if (!store || store->nextBuyTimer.empty()) {
        engine::log::Debug("No Update Found");
        running_ = false;
        co_return;
    }
    while (true) {
        // Fetched again on every pass, because the store may have gone while the routine was
        // suspended.
        ProgressManager* current = SessionOf(world()).ChangeProgress();
        if (!current) {
            running_ = false;
            co_return;
        }
        // Seen one frame after the poll that cleared the last key, so all completions of that
        // poll, with the changes their listeners made at once, go into a single save.
        if (current->nextBuyTimer.empty()) {
            engine::log::Debug("Finished all toppings upgrades");
            running_ = false;
            SessionOf(world()).Save(SavePoint::PurchasesFinished);
            co_return;
        }
        Poll();
        co_await engine::NextFrame();
    }
}

void UpgradeManager::Poll() {
    ProgressManager& store = *SessionOf(world()).ChangeProgress();
    const engine::DateTime now = world().clock().Now();
    engine::log::Debug("Next Buy Timer count: {}", store.nextBuyTimer.size());
    // Takes a snapshot of the pending keys and due times. The loops below read only that, so a
    // completion may erase a timer and a listener may add one; the added one is first seen in the
    // next poll.
    MarkPending(store);
    for (const PolledItem& item : PolledItems()) {
        engine::log::Debug("Attempt upgrade topping : {}", item.name);
        bool anyPending = false;
        // Holds the result of the last pending key alone: if an item's amount upgrade falls due
        // while its refill upgrade is still waiting, the sound is not played.
        bool lastExaminedDone = false;
        for (const PolledKey& polled : item.keys) {
            if (!pending_[polled.index]) {
                continue;
            }
            anyPending = true;
            const engine::TimeSpan remaining = dues_[polled.index] - now;
            // Sent for a key that is already due as well, so listeners hear progress before
            // completion. A wait that ended 3 seconds ago reports -3 seconds.
            OnUpgradeProgress.Invoke(item.name, remaining, polled.mode);
            WriteCountdown(polled.key, polled.index, remaining);
            lastExaminedDone = FallsDue(dues_[polled.index], now);
            if (lastExaminedDone) {
                // Comes after the countdown is written, because completing the key erases that
                // text; the other way round a finished key would keep one.
                CompleteKey(item.name, polled.key, polled.mode);
            }
        }
        if (!anyPending) {
            engine::log::Debug("topping : {}, not found", item.name);
            // Drops the texts of an item with no wait left, including keys that went from the
            // store without passing through CompleteKey. The flag spares idle items a map lookup
            // in every frame.
            for (const PolledKey& polled : item.keys) {
                if (!polled.bowlSet && textWritten_[polled.index]) {
                    _upgradeTimeInProgress.erase(polled.key);
                    textWritten_[polled.index] = false;
                }
            }
            continue;
        }
        engine::log::Debug("topping : {}, upgrading", item.name);
        if (lastExaminedDone) {
            engine::log::Debug("topping : {}, finish upgrading", item.name);
            PlayCompletionSound();
        }
    }
}

void UpgradeManager::MarkPending(const ProgressManager& store) {
    const std::size_t keys = PolledKeyIndex().size();
    // Assigned anew so that marks from the last poll do not linger, while the resizes below keep
    // their contents: WriteCountdown compares with the seconds shown before.
    pending_.assign(keys, false);
    dues_.resize(keys);
    shownSeconds_.resize(keys);
    textWritten_.resize(keys, false);
    for (const auto& [key, due] : store.nextBuyTimer) {
        if (const auto found = PolledKeyIndex().find(key); found != PolledKeyIndex().end()) {
            pending_[found->second] = true;
            dues_[found->second] = due;
        }
    }
}

// The text shows whole seconds, so it is only written again when they change.
void UpgradeManager::WriteCountdown(const std::string& key, std::size_t index, engine::TimeSpan remaining) {
    // Whole seconds by integer division: 61.9 s and 61.2 s both give 61, so the text is built once
    // for the two.
    const std::int64_t seconds = remaining.Ticks() / engine::TimeSpan::kTicksPerSecond;
    const auto [text, added] = _upgradeTimeInProgress.try_emplace(key);
    // A new entry is still empty and must be filled even when an earlier wait on this key left the
    // same number of seconds behind.
    if (added || shownSeconds_[index] != seconds) {
        text->second = engine::FormatCountdown(remaining);
        shownSeconds_[index] = seconds;
    }
    textWritten_[index] = true;
}

// Applies the effect, clears the key and only then tells the listeners, so they find the item
// already changed and its wait gone. UpgradeBowlSet relies on this when it decides whether its add
// button can be pressed. An item without a record still has its key cleared and its completion
// announced.
void UpgradeManager::CompleteKey(const std::string& item, const std::string& key, UpgradeMode mode) {
    ProgressManager& store = *SessionOf(world()).ChangeProgress();
    // The bowl set has no record: its panel raises the bowl count when it hears of the completion.
    Toppings* record = key == kBowlSetTimerKey ? nullptr : store.GetTopping(item);
    if (record) {
        switch (mode) {
            case UpgradeMode::BUY:
                record->owned = true;
                break;
            case UpgradeMode::AMOUNT:
                // An item already on the last step is only logged. Its key is cleared below all
                // the same, or it would fall due again in every poll.
                if (RaiseAmount(*record, record->Name(), store.currentAmountLevel, store.amountUpgrade) ==
                    LadderStep::AtTop) {
                    WarnLadderTop(key);
                }
                break;
            case UpgradeMode::REFILL:
                if (RaiseRefillTime(*record, record->Name(), store.currentRefillTimeLevel,
                                    store.refillTimeUpgrade) == LadderStep::AtTop) {
                    WarnLadderTop(key);
                }
                break;
        }
    }
    ClearKey(key);
    OnUpgradeComplete.Invoke(item, mode);
}

// The key passed by CompleteKey is the string in the fixed list of polled keys, not the one inside
// a timer map, so it stays valid while the entries are erased.
void UpgradeManager::ClearKey(const std::string& key) {
    ProgressManager& store = *SessionOf(world()).ChangeProgress();
    EndWait(store.lastBuyTimer, store.nextBuyTimer, key);
    _upgradeTimeInProgress.erase(key);
}

void UpgradeManager::PlayCompletionSound() const {
    // Not before the first screen is up, and not over a level.
    const ProgressManager* store = SessionOf(world()).Progress();
    const LevelManager* levels = store ? store->LevelManager() : nullptr;
    // A missing store or level manager is treated like a first screen that is not up yet: no
    // sound.
    if (!levels || levels->CurrentLoadedScene().empty() ||
        levels->CurrentLoadedScene() == Constants::GamePlay) {
        return;
    }
    if (AudioStatic* audio = AudioStatic::audioLib) {
        audio->PlaySound(SoundFx::Instant);
    }
}

}  // namespace sarvoli
