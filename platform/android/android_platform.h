#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/address_opener.h"

namespace engine {
class World;
}

namespace platform {

// The phone's services the game asks for, on the desktop: opening an address and the package manager's
// launch-intent query. One per world (`world.Module<AndroidPlatform>()`).
//
// An opened address is logged and recorded. An https address goes to the opener (the desktop's, wired in
// by the program; a run without one only records it); a "market:" address has no desktop handler and is
// only recorded; anything else is refused, so a downloaded address can never start a program or open a
// file. The installed packages are the lines of "installed-apps.txt" in the data folder.
class AndroidPlatform {
  public:
    static constexpr std::string_view kInstalledAppsFile = "installed-apps.txt";

    explicit AndroidPlatform(engine::World& world);

    void SetOpener(std::shared_ptr<AddressOpener> opener) { opener_ = std::move(opener); }

    // Whether OpenURL takes `url`: an https or "market:" address (the scheme in any case) of visible
    // characters only. Whatever offers an address to the player asks this first, so that nothing is offered
    // that would then be refused.
    static bool Opens(std::string_view url);

    // Hands `url` over; false when it is refused or the desktop opener could not be started. A "market:"
    // address, or any address in a run without an opener, counts as handed over once it is recorded.
    bool OpenURL(const std::string& url);
    // The addresses opened so far, in order (refused ones are not among them).
    const std::vector<std::string>& OpenedAddresses() const { return opened_; }

    // Whether `packageName` has a launch intent, that is, is installed: an exact line of the file. A
    // missing file lists nothing; an unreadable one throws std::runtime_error, as the platform call does.
    bool HasLaunchIntent(std::string_view packageName) const;

  private:
    std::filesystem::path dataFolder_;
    std::shared_ptr<AddressOpener> opener_;
    std::vector<std::string> opened_;
};

}  // namespace platform
