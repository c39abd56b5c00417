#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The parts of an address that the address rules look at.
struct AddressParts {
    std::string scheme;  // "https", lower case
    std::string host;    // empty for schemes without one (file:)
};

// The address's parts, or nothing when it does not parse as an absolute address: without a guessed
// scheme, "example.com/x" is refused instead of becoming http. The desktop parses with libcurl, a browser
// page with the browser's own parser, the one its fetch uses.
std::optional<AddressParts> ParseAddress(std::string_view address);

}  // namespace platform
