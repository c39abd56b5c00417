#include "platform/ads/simulated_ad_network.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace platform {

namespace {

// The network's own draws, the same on every run, apart from the game's random sequence so that an ad
// loading never changes what the game draws.
constexpr std::uint64_t kFillSeed = 0x5eed'ad5;

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(engine::World& world, std::string name, SimulatedAdSettings settings)
    : world_(world), name_(std::move(name)), settings_(std::move(settings)), random_(kFillSeed) {
    // After the game's Update and routines: a report reaches the game's routines in the next frame.
    frameHook_ =
        world_.AddHook(engine::FramePhase::Animation, [this] { Advance(world_.time().unscaledDeltaTime); });
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    world_.RemoveHook(frameHook_);
}

void SimulatedAdNetwork::Initialize() {
    // A game that starts over in the same process (a save reset) initialises again and waits to hear so.
    if (initialized_) {
        Report([this] { events_.initialized.Invoke(); });
        return;
    }
    if (startSecondsLeft_) {
        return;
    }
    if (testMode_) {
        engine::log::Info("{}: starting in test mode", name_);
    }
    startSecondsLeft_ = settings_.initDelaySeconds;
}

void SimulatedAdNetwork::Load(AdKind kind) {
    AdSlot& slot = Slot(kind);
    if (slot.state == SlotState::Loading || slot.state == SlotState::Loaded) {
        return;
    }
    if (!initialized_) {
        Report([this, kind] { events_.loadFailed.Invoke(kind, "The network is not initialised"); });
        return;
    }
    slot = {SlotState::Loading, settings_.loadDelaySeconds};
}

void SimulatedAdNetwork::Show(AdKind kind) {
    if (showing_) {
        Report([this, kind] { events_.showFailed.Invoke(kind, "Another ad is on screen"); });
        return;
    }
    AdSlot& slot = Slot(kind);
    if (slot.state != SlotState::Loaded) {
        Report([this, kind] { events_.showFailed.Invoke(kind, "No ad is loaded"); });
        return;
    }
    slot = {};
    if (!settings_.showFailure.empty()) {
        Report([this, kind] { events_.showFailed.Invoke(kind, settings_.showFailure); });
        return;
    }
    showing_ = ShownAd{kind, settings_.adSeconds};
}

void SimulatedAdNetwork::Close() {
    if (!showing_) {
        return;
    }
    const AdKind kind = showing_->kind;
    showing_.reset();
    Report([this, kind] { events_.closed.Invoke(kind); });
}

void SimulatedAdNetwork::Advance(double seconds) {
    AdvanceStart(seconds);
    AdvanceSlot(AdKind::Interstitial, seconds);
    AdvanceSlot(AdKind::Rewarded, seconds);
    AdvanceShownAd(seconds);
    DeliverReports();
}

void SimulatedAdNetwork::AdvanceStart(double seconds) {
    if (!startSecondsLeft_) {
        return;
    }
    *startSecondsLeft_ -= seconds;
    if (*startSecondsLeft_ > engine::kTimeEpsilon) {
        return;
    }
    startSecondsLeft_.reset();
    if (!settings_.initFailure.empty()) {
        Report([this] { events_.initializationFailed.Invoke(settings_.initFailure); });
        return;
    }
    initialized_ = true;
    Report([this] { events_.initialized.Invoke(); });
}

void SimulatedAdNetwork::AdvanceSlot(AdKind kind, double seconds) {
    AdSlot& slot = Slot(kind);
    if (slot.state != SlotState::Loading && slot.state != SlotState::WaitingToRetry) {
        return;
    }
    slot.secondsLeft -= seconds;
    if (slot.secondsLeft > engine::kTimeEpsilon) {
        return;
    }
    if (slot.state == SlotState::WaitingToRetry) {
        slot = {SlotState::Loading, settings_.loadDelaySeconds};
        return;
    }
    FinishLoad(kind);
}

void SimulatedAdNetwork::FinishLoad(AdKind kind) {
    AdSlot& slot = Slot(kind);
    const bool filled = settings_.fillRate >= 1 || random_.Value() < settings_.fillRate;
    if (filled) {
        slot = {SlotState::Loaded, 0};
        Report([this, kind] { events_.loaded.Invoke(kind); });
        return;
    }
    slot = retryFailedLoads_ ? AdSlot{SlotState::WaitingToRetry, settings_.retryDelaySeconds} : AdSlot{};
    Report([this, kind] { events_.loadFailed.Invoke(kind, settings_.noFillReason); });
}

void SimulatedAdNetwork::AdvanceShownAd(double seconds) {
    if (!showing_) {
        return;
    }
    showing_->secondsLeft -= seconds;
    if (showing_->secondsLeft > engine::kTimeEpsilon) {
        return;
    }
    const AdKind kind = showing_->kind;
    showing_.reset();
    if (kind == AdKind::Rewarded) {
        Report([this] { events_.rewardEarned.Invoke(); });
    }
    Report([this, kind] { events_.closed.Invoke(kind); });
}

void SimulatedAdNetwork::DeliverReports() {
    // A report may call back into the network (the game loads the next ad on a close); what it queues
    // goes out in the next frame.
    std::vector<std::function<void()>> due;
    due.swap(reports_);
    for (const auto& report : due) {
        report();
    }
}

}  // namespace platform
