/*
 * Judges an address by its parsed scheme and host, without any lookup or connection.
 * AddressRefusal settles a single address; RedirectRefusal runs it on the target first, then
 * compares both ends of the hop through IsLoopbackHost.
 */
#include "platform/http/address_policy.h"

#include <arpa/inet.h>

#include <optional>

#include "platform/http/address_parts.h"

namespace platform {

bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") {
        return true;
    }
    in_addr address{};
    const std::string text(host);
    return inet_pton(AF_INET, text.c_str(), &address) == 1 &&
           (ntohl(address.s_addr) >> 24) == 127;  // 127.0.0.0/8
}

std::string AddressRefusal(std::string_view url) {
    const std::optional<AddressParts> parts = ParseAddress(url);
    if (!parts) {
        return "not an address the game can fetch";
    }
    if (parts->scheme == "https") {
        return {};
    }
    if (parts->scheme == "http" && IsLoopbackHost(parts->host)) {
        return {};
    }
    if (parts->scheme == "http") {
        return "plain http is used only on this machine; the address needs https";
    }
    return "the scheme '" + parts->scheme + "' is not fetched; the address needs https";
}

std::string RedirectRefusal(std::string_view from, std::string_view to) {
    if (std::string refusal = AddressRefusal(to); !refusal.empty()) {
        return refusal;
    }
    const std::optional<AddressParts> origin = ParseAddress(from);
    const std::optional<AddressParts> target = ParseAddress(to);
    // An https address on localhost passes AddressRefusal, so this check is still needed; an
    // origin that does not parse counts as another machine.
    if (target && IsLoopbackHost(target->host) && (!origin || !IsLoopbackHost(origin->host))) {
        return "a redirect from another machine to this one is not followed";
    }
    return {};
}

}  // namespace platform
