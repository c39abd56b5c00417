#pragma once

#include "app/ad_settings.h"
#include "engine/core/scene.h"
#include "game/ads/ads_manager.h"

namespace sarvoli::app {

// The desktop game's two networks: simulated ones in their test mode, whose ads are drawn by a test ad
// screen in `persistent` (the root "TestAdScreen").
AdsManager::Wiring MakeDesktopAdNetworks(engine::Scene& persistent, const AdSettings& settings);

}  // namespace sarvoli::app
