#pragma once

#include <string>

namespace platform {

// Whatever shows an address to the player outside the game: the desktop's opener, or a test's fake.
class AddressOpener {
  public:
    virtual ~AddressOpener() = default;
    // Hands `url` over without waiting for it to be shown; false when it could not be handed over.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace platform
