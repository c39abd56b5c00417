/*
 * Asks the platform whether a package has a launch intent and turns a standard exception from that
 * query into false, so callers need no handler.
 */
#include "game/ads/check_apps.h"

#include <exception>

#include "engine/core/log.h"
#include "platform/android/android_platform.h"

namespace sarvoli {

bool CheckApps::IsAppInstalled(platform::AndroidPlatform& android, const std::string& bundleID) {
    engine::log::Debug(" ********LaunchOtherApp ");
    try {
        return android.HasLaunchIntent(bundleID);
    } catch (const std::exception& failure) {
        engine::log::Debug("exception{}", failure.what());
        return false;
    }
}

}  // namespace sarvoli
