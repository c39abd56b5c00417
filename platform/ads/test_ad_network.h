#pragma once

#include <optional>
#include <string>

#include "platform/ads/ad_network.h"

namespace platform {

// A network that tests drive by hand: nothing is reported until the test says so (finish or fail the
// start, load an ad now or fail it with a reason, fail the show, deliver the reward, close the ad). It
// keeps what the game asked of it so tests can read it back.
class TestAdNetwork : public IAdNetwork {
  public:
    explicit TestAdNetwork(std::string name) : name_(std::move(name)) {}

    std::string_view Name() const override { return name_; }
    AdNetworkEvents& Events() override { return events_; }
    void SetTestMode(bool testMode) override { testMode_ = testMode; }
    void SetRetryFailedLoads(bool retry) override { retryFailedLoads_ = retry; }
    void Initialize() override { ++initializeCalls_; }
    void Load(AdKind kind) override;
    bool IsLoaded(AdKind kind) const override { return Slot(kind).loaded; }
    void Show(AdKind kind) override;
    void SetPrivacy(const AdPrivacy& privacy) override { privacy_ = privacy; }

    void FinishInitialize() { events_.initialized.Invoke(); }
    void FailInitialize(const std::string& reason) { events_.initializationFailed.Invoke(reason); }
    // An ad of `kind` is in at once, whether or not the game asked for one.
    void LoadNow(AdKind kind);
    void FailLoad(AdKind kind, const std::string& reason);
    // The ad on screen could not be shown: it is gone, and the failure is reported.
    void FailShow(const std::string& reason);
    void DeliverReward() { events_.rewardEarned.Invoke(); }
    // The ad on screen goes away.
    void Close();

    bool TestMode() const { return testMode_; }
    bool RetriesFailedLoads() const { return retryFailedLoads_; }
    int InitializeCalls() const { return initializeCalls_; }
    // Loads asked for since the last LoadNow or FailLoad of that kind.
    bool LoadRequested(AdKind kind) const { return Slot(kind).requested; }
    int LoadRequests(AdKind kind) const { return Slot(kind).requests; }
    int Shows(AdKind kind) const { return Slot(kind).shows; }
    const std::optional<AdKind>& Showing() const { return showing_; }
    const std::optional<AdPrivacy>& Privacy() const { return privacy_; }

  private:
    struct AdSlot {
        bool loaded = false;
        bool requested = false;
        int requests = 0;
        int shows = 0;
    };
    AdSlot& Slot(AdKind kind) { return kind == AdKind::Interstitial ? interstitial_ : rewarded_; }
    const AdSlot& Slot(AdKind kind) const { return kind == AdKind::Interstitial ? interstitial_ : rewarded_; }

    std::string name_;
    AdNetworkEvents events_;
    bool testMode_ = false;
    bool retryFailedLoads_ = false;
    int initializeCalls_ = 0;
    AdSlot interstitial_;
    AdSlot rewarded_;
    std::optional<AdKind> showing_;
    std::optional<AdPrivacy> privacy_;
};

}  // namespace platform
