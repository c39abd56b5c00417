/*
 * Load and Show only record what the game asked, while the other calls update the slot or the ad
 * on screen first and raise the event last, inside the call, so a handler already sees the new
 * state.
 */
#include "platform/ads/test_ad_network.h"

namespace platform {

void TestAdNetwork::Load(AdKind kind) {
    AdSlot& slot = Slot(kind);
    slot.requested = true;
    ++slot.requests;
}

void TestAdNetwork::Show(AdKind kind) {
    AdSlot& slot = Slot(kind);
    ++slot.shows;
    showing_ = kind;
    // Showing uses the ad up, so IsLoaded is false until the next LoadNow.
    slot.loaded = false;
}

void TestAdNetwork::LoadNow(AdKind kind) {
    AdSlot& slot = Slot(kind);
    slot.loaded = true;
    slot.requested = false;
    events_.loaded.Invoke(kind);
}

void TestAdNetwork::FailLoad(AdKind kind, const std::string& reason) {
    Slot(kind).requested = false;
    events_.loadFailed.Invoke(kind, reason);
}

void TestAdNetwork::FailShow(const std::string& reason) {
    // With nothing on screen, the failure is reported for a rewarded ad.
    const AdKind kind = showing_.value_or(AdKind::Rewarded);
    showing_.reset();
    events_.showFailed.Invoke(kind, reason);
}

void TestAdNetwork::Close() {
    if (!showing_) {
        return;
    }
    const AdKind kind = *showing_;
    showing_.reset();
    events_.closed.Invoke(kind);
}

}  // namespace platform
