#pragma once

#include <string>

namespace platform {
class AndroidPlatform;
}

namespace sarvoli {

// Whether another game is installed on the device, by the package manager's launch-intent query.
class CheckApps {
  public:
    // True exactly when `bundleID` has a launch intent; false when the query fails (the failure is logged).
    static bool IsAppInstalled(platform::AndroidPlatform& android, const std::string& bundleID);
};

}  // namespace sarvoli
