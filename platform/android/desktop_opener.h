#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/android/address_opener.h"

namespace platform {

// The desktop's opener, xdg-open, started as a program of its own with the address as its one argument:
// no shell ever reads the address. The game does not wait for it; finished openers are reaped on the next
// Open and when this object goes.
class DesktopOpener : public AddressOpener {
  public:
    DesktopOpener() = default;
    ~DesktopOpener() override;
    DesktopOpener(const DesktopOpener&) = delete;
    DesktopOpener& operator=(const DesktopOpener&) = delete;

    bool Open(const std::string& url) override;

  private:
    void ReapFinished();

    std::vector<pid_t> running_;
};

}  // namespace platform
