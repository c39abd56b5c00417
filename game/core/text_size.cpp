/*
 * Reads, stores and applies the text size, with one shared check that lets only the offered
 * percentages in or out of the settings.
 */
#include "game/core/text_size.h"

#include <algorithm>

#include "engine/core/settings_store.h"
#include "engine/core/world.h"
#include "engine/ui/ui_system.h"

namespace sarvoli {

namespace {

bool Offered(int percent) {
    return std::ranges::find(TextSize::kPercents, percent) != TextSize::kPercents.end();
}

}  // namespace

int TextSize::Read(const engine::SettingsStore& settings) {
    const int stored = settings.GetInt(kKey, kNormal);
    // A stored 130 is an integer but not an offered size, so it reads as 100.
    return Offered(stored) ? stored : kNormal;
}

bool TextSize::Store(engine::SettingsStore& settings, int percent) {
    if (!Offered(percent)) {
        return false;
    }
    settings.SetInt(kKey, percent);
    settings.Save();
    return true;
}

void TextSize::Apply(engine::World& world, int percent) {
    constexpr float kPerCent = 100;
    // 125 becomes a scale of 1.25. The percentage is not checked here, so pass one that Read
    // returned or Store accepted.
    world.Module<engine::UiSystem>().SetTextScale(static_cast<float>(percent) / kPerCent);
}

}  // namespace sarvoli
