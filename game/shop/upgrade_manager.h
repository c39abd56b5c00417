#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/life_token.h"
#include "engine/core/routine.h"
#include "engine/core/time_span.h"
#include "game/core/upgrade_mode.h"

namespace engine {
class GameObject;
}

namespace sarvoli {

class ProgressManager;

class UpgradeBowlSet;
class UpgradePanel;

// Delivers what the shop sold once its real-time wait is over. The shop panels take the money and write a
// due time under the upgrade's timer key into the progress store; while any key is pending the scheduler
// polls every frame, in every scene: it reports each key's remaining time, and once a key is due it applies
// the purchase to the item's record, drops the key and announces the completion. When nothing is pending
// any more it saves the progress and goes idle, so an idle shop costs nothing.
//
// Due times are local date-times kept in the save, so waits run on while the game is closed: an upgrade
// that fell due meanwhile completes on the first poll after the saved progress has been loaded.
//
// The scheduler also owns the interface layer of the shop panels, shown only on the menu screen.
class UpgradeManager : public engine::Component {
  public:
    struct Wiring {
        engine::GameObject* layer = nullptr;  // the shop panels' layer
        UpgradePanel* upgradePanel = nullptr;
        UpgradeBowlSet* upgradeBowl = nullptr;
    };

    static constexpr std::string_view BuySuffix = "_buy";
    static constexpr std::string_view AmountUpgradeSuffix = "_amount";
    static constexpr std::string_view RefillTimeUpgradeSuffix = "_refill";

    explicit UpgradeManager(Wiring wiring);

    static UpgradeManager* Instance;

    engine::WeakRef<UpgradePanel> upgradePanel;
    engine::WeakRef<UpgradeBowlSet> upgradeBowl;

    // Starts polling unless it is already running. The first poll runs inside this call, later ones once
    // per frame.
    void StartUpgrade();
    // The remaining-time text of a pending key ("05m : 03s") once it has been polled, or null.
    const std::string* GetUpgradeText(std::string_view key) const;
    bool Running() const { return running_; }

    // The shop row's buttons: the topping panel for the named item, in place of the bowl-set panel.
    void ShowMenu(const std::string& name);
    // The bowl-set panel, in place of the topping panel.
    void ShowBowlMenu();
    // The purchase flow of the item the topping panel shows.
    void PurchaseTopping(UpgradeMode mode);

    // Every poll, for every pending key, before it is tested for completion: (item name, due time minus
    // now, mode). The bowl set reports "Mangkok" with BUY.
    engine::Event<const std::string&, engine::TimeSpan, UpgradeMode> OnUpgradeProgress;
    // Once per completed key, after the item's record has changed and the key is gone.
    engine::Event<const std::string&, UpgradeMode> OnUpgradeComplete;

    // The scene changer's OnChangeScene handler: the layer shows on the menu screen only, and there not
    // before the first-time tour of the menu is over, which it would cover.
    void OnSceneChanged(const std::string& sceneName);
    // The progress store's OnLoad handler.
    void OnProgressLoaded();
    // One look at every pending key: progress, completion of the due ones. The polling routine runs it
    // once per frame.
    void Poll();

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Routine CalculateUpgrade();
    engine::Routine ShowLayerAfterTour();
    // Which polled keys are waiting now, by their index.
    void MarkPending(const ProgressManager& store);
    void WriteCountdown(const std::string& key, std::size_t index, engine::TimeSpan remaining);
    void CompleteKey(const std::string& item, const std::string& key, UpgradeMode mode);
    void PlayCompletionSound() const;
    void ClearKey(const std::string& key);
    void SetLayerVisible(bool visible);

    engine::WeakRef<engine::GameObject> layer_;
    std::map<std::string, std::string, std::less<>> _upgradeTimeInProgress;
    // By polled key: waiting at the current poll and until when, the whole seconds its text shows, and
    // whether a text was written since the key last had none.
    std::vector<bool> pending_;
    std::vector<engine::DateTime> dues_;
    std::vector<std::int64_t> shownSeconds_;
    std::vector<bool> textWritten_;
    engine::RoutineHandle routine_;
    engine::RoutineHandle layerWait_;
    bool running_ = false;
};

}  // namespace sarvoli
