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
#include "game/shop/upgrade_bowl_set.h"
#include "game/shop/upgrade_panel.h"

namespace sarvoli {

UpgradeManager* UpgradeManager::Instance = nullptr;

// Out of line: a weak reference needs the whole class to take its target's token.
UpgradeManager::UpgradeManager(Wiring wiring)
    : upgradePanel(wiring.upgradePanel), upgradeBowl(wiring.upgradeBowl), layer_(wiring.layer) {}

namespace {

struct PolledKey {
    std::string key;
    UpgradeMode mode;
    bool bowlSet;
};

// One item's keys in the order they are examined: the bowl set's bare key first (Mangkok only), then the
// purchase, the amount and the refill.
struct PolledItem {
    std::string name;
    std::vector<PolledKey> keys;
};

std::vector<PolledItem> MakePolledItems() {
    std::vector<PolledItem> items;
    for (int index = 0; index < kToppingCount; ++index) {
        const Topping item = static_cast<Topping>(index);
        PolledItem polled{std::string(ToppingName(item)), {}};
        if (item == Topping::Mangkok) {
            polled.keys.push_back({std::string(kBowlSetTimerKey), UpgradeMode::BUY, true});
        }
        for (UpgradeMode mode : {UpgradeMode::BUY, UpgradeMode::AMOUNT, UpgradeMode::REFILL}) {
            polled.keys.push_back({TimerKey(item, mode), mode, false});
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
    ProgressManager* store = ProgressManager::progressManager;
    if (!store) {
        return;
    }
    if (LevelManager* levels = store->LevelManager()) {
        levels->OnChangeScene.Subscribe(this, &UpgradeManager::OnSceneChanged);
    }
    store->OnLoad.Subscribe(this, &UpgradeManager::OnProgressLoaded);
}

void UpgradeManager::OnDisable() {
    // Deactivating the object stops its routines.
    if (!routine_.IsRunning()) {
        running_ = false;
    }
}

void UpgradeManager::OnDestroy() {
    if (ProgressManager* store = ProgressManager::progressManager) {
        if (LevelManager* levels = store->LevelManager()) {
            levels->OnChangeScene.Unsubscribe(this, &UpgradeManager::OnSceneChanged);
        }
        store->OnLoad.Unsubscribe(this, &UpgradeManager::OnProgressLoaded);
    }
    if (Instance == this) {
        Instance = nullptr;
    }
}

static bool MenuTourDone() {
    const ProgressManager* store = ProgressManager::progressManager;
    return store == nullptr || store->menuTutsDone;
}

void UpgradeManager::OnSceneChanged(const std::string& sceneName) {
    StopCoroutine(layerWait_);
    const bool menu = sceneName == Constants::MenuScreen;
    SetLayerVisible(menu && MenuTourDone());
    if (menu && !MenuTourDone()) {
        layerWait_ = StartCoroutine(ShowLayerAfterTour());
    }
}

engine::Routine UpgradeManager::ShowLayerAfterTour() {
    co_await engine::WaitUntil(&MenuTourDone);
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
    if (!gameObject().ActiveInHierarchy()) {
        engine::log::Warning("The upgrade scheduler is inactive and cannot poll");
        return;
    }
    // Set before the routine starts: its first poll runs inside this call, and a purchase made by a
    // listener of that poll must not start a second routine.
    running_ = true;
    routine_ = StartCoroutine(CalculateUpgrade());
}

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

void UpgradeManager::PurchaseTopping(UpgradeMode mode) {
    if (UpgradePanel* panel = upgradePanel.Get()) {
        panel->Purchase(mode);
    }
}

const std::string* UpgradeManager::GetUpgradeText(std::string_view key) const {
    const auto found = _upgradeTimeInProgress.find(key);
    return found == _upgradeTimeInProgress.end() ? nullptr : &found->second;
}

engine::Routine UpgradeManager::CalculateUpgrade() {
    const ProgressManager* store = ProgressManager::progressManager;
    if (!store || store->nextBuyTimer.empty()) {
        engine::log::Debug("No Update Found");
        running_ = false;
        co_return;
    }
    while (true) {
        ProgressManager* current = ProgressManager::progressManager;
        if (!current) {
            running_ = false;
            co_return;
        }
        if (current->nextBuyTimer.empty()) {
            engine::log::Debug("Finished all toppings upgrades");
            running_ = false;
            current->SaveData();
            co_return;
        }
        Poll();
        co_await engine::NextFrame();
    }
}

void UpgradeManager::Poll() {
    ProgressManager& store = *ProgressManager::progressManager;
    const engine::DateTime now = world().clock().Now();
    engine::log::Debug("Next Buy Timer count: {}", store.nextBuyTimer.size());
    for (const PolledItem& item : PolledItems()) {
        engine::log::Debug("Attempt upgrade topping : {}", item.name);
        bool anyPending = false;
        bool lastExaminedDone = false;
        for (const PolledKey& polled : item.keys) {
            const auto found = store.nextBuyTimer.find(polled.key);
            if (found == store.nextBuyTimer.end()) {
                continue;
            }
            anyPending = true;
            const engine::TimeSpan remaining = found->second - now;
            OnUpgradeProgress.Invoke(item.name, remaining, polled.mode);
            _upgradeTimeInProgress[polled.key] = engine::FormatCountdown(remaining);
            lastExaminedDone = FallsDue(found->second, now);
            if (lastExaminedDone) {
                CompleteKey(item.name, polled.key, polled.mode);
            }
        }
        if (!anyPending) {
            engine::log::Debug("topping : {}, not found", item.name);
            for (const PolledKey& polled : item.keys) {
                if (!polled.bowlSet) {
                    _upgradeTimeInProgress.erase(polled.key);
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

void UpgradeManager::CompleteKey(const std::string& item, const std::string& key, UpgradeMode mode) {
    ProgressManager& store = *ProgressManager::progressManager;
    // The bowl set has no record: its panel raises the bowl count when it hears of the completion.
    Toppings* record = key == kBowlSetTimerKey ? nullptr : store.GetTopping(item);
    if (record) {
        switch (mode) {
            case UpgradeMode::BUY:
                record->owned = true;
                break;
            case UpgradeMode::AMOUNT:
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

void UpgradeManager::ClearKey(const std::string& key) {
    ProgressManager& store = *ProgressManager::progressManager;
    EndWait(store.lastBuyTimer, store.nextBuyTimer, key);
    _upgradeTimeInProgress.erase(key);
}

void UpgradeManager::PlayCompletionSound() const {
    // Not before the first screen is up, and not over a level.
    const ProgressManager* store = ProgressManager::progressManager;
    const LevelManager* levels = store ? store->LevelManager() : nullptr;
    if (!levels || levels->CurrentLoadedScene().empty() ||
        levels->CurrentLoadedScene() == Constants::GamePlay) {
        return;
    }
    if (AudioStatic* audio = AudioStatic::audioLib) {
        audio->PlaySound(SoundFx::Instant);
    }
}

}  // namespace sarvoli
