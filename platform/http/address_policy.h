#pragma once

#include <string>
#include <string_view>

namespace platform {

// Which addresses the game fetches: https anywhere, plain http only to this machine (the local servers
// of tests and testers). Everything else (file:, ftp:, an address that does not parse) is refused.
// Each function returns why an address is refused, or an empty text when it is allowed.
std::string AddressRefusal(std::string_view url);

// A redirect is followed only to an allowed address, and never from another machine to this one: a
// server elsewhere must not reach the services of the player's own machine through the game.
std::string RedirectRefusal(std::string_view from, std::string_view to);

// "localhost", 127.x.x.x or [::1].
bool IsLoopbackHost(std::string_view host);

}  // namespace platform
