#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "platform/ads/ad_network.h"

namespace engine {
class World;
}

namespace platform {

// How a simulated network behaves; testers make a network slow or failing from the ads settings file.
// Seconds are real (unscaled) time.
struct SimulatedAdSettings {
    double initDelaySeconds = 1;
    std::string initFailure{};  // when set, starting the network fails with this reason
    double loadDelaySeconds = 2;
    double fillRate = 1;  // chance, 0 to 1, that a load finds an ad
    std::string noFillReason = "No fill";
    std::string showFailure{};  // when set, every show fails with this reason
    double retryDelaySeconds = 10;
    double adSeconds = 5;  // the test ad's countdown
};

// The ad on screen, for the screen that draws it.
struct ShownAd {
    AdKind kind = AdKind::Rewarded;
    double secondsLeft = 0;
};

// A network in its test mode, run by the game's own frames (no threads): it starts after a delay, loads
// an ad after a delay (finding one at the fill rate), and shows a full-screen test ad with a countdown.
// A rewarded video pays its reward when the countdown ends and then closes itself; closed early it pays
// nothing. Every report comes from the frame loop, never from inside the call that caused it.
class SimulatedAdNetwork : public IAdNetwork {
  public:
    SimulatedAdNetwork(engine::World& world, std::string name, SimulatedAdSettings settings);
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    std::string_view Name() const override { return name_; }
    AdNetworkEvents& Events() override { return events_; }
    void SetTestMode(bool testMode) override { testMode_ = testMode; }
    void SetRetryFailedLoads(bool retry) override { retryFailedLoads_ = retry; }
    void Initialize() override;
    void Load(AdKind kind) override;
    bool IsLoaded(AdKind kind) const override { return Slot(kind).state == SlotState::Loaded; }
    void Show(AdKind kind) override;
    void SetPrivacy(const AdPrivacy& privacy) override { privacy_ = privacy; }

    // The player taps the ad's close button.
    void Close();
    const std::optional<ShownAd>& Showing() const { return showing_; }
    bool Initialized() const { return initialized_; }
    bool TestMode() const { return testMode_; }
    const std::optional<AdPrivacy>& Privacy() const { return privacy_; }

    // Advances the network by one frame of `seconds`; the frame loop calls it.
    void Advance(double seconds);

  private:
    enum class SlotState { Empty, Loading, Loaded, WaitingToRetry };
    struct AdSlot {
        SlotState state = SlotState::Empty;
        double secondsLeft = 0;
    };
    AdSlot& Slot(AdKind kind) { return kind == AdKind::Interstitial ? interstitial_ : rewarded_; }
    const AdSlot& Slot(AdKind kind) const { return kind == AdKind::Interstitial ? interstitial_ : rewarded_; }

    void AdvanceStart(double seconds);
    void AdvanceSlot(AdKind kind, double seconds);
    void AdvanceShownAd(double seconds);
    void FinishLoad(AdKind kind);
    void Report(std::function<void()> report) { reports_.push_back(std::move(report)); }
    void DeliverReports();

    engine::World& world_;
    engine::SubscriptionId frameHook_ = 0;
    std::string name_;
    SimulatedAdSettings settings_;
    engine::Random random_;
    AdNetworkEvents events_;
    bool testMode_ = false;
    bool retryFailedLoads_ = false;
    std::optional<double> startSecondsLeft_;
    bool initialized_ = false;
    AdSlot interstitial_;
    AdSlot rewarded_;
    std::optional<ShownAd> showing_;
    std::optional<AdPrivacy> privacy_;
    std::vector<std::function<void()>> reports_;
};

}  // namespace platform
