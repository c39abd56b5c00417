/*
 * Detects changed settings by comparing hashes between calls, and keeps the component registered
 * with the UiSystem while enabled.
 */
#include "engine/ui/layout_component.h"

#include "engine/core/world.h"
#include "engine/ui/ui_system.h"

namespace engine {

bool LayoutComponent::TakeSettingsChange() {
    LayoutHash hash;
    HashSettings(hash);
    const bool changed = hash.Value() != lastHash_;
    lastHash_ = hash.Value();
    return changed;
}

void LayoutComponent::OnEnable() {
    world().Module<UiSystem>().Register(*this);
}

void LayoutComponent::OnDisable() {
    // With no UiSystem in the world there is nothing to unregister from.
    if (auto* ui = world().FindModule<UiSystem>()) {
        ui->Unregister(*this);
    }
}

}  // namespace engine
