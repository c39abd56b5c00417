/*
 * Decides whether an address may be fetched and returns the reason against it, or an empty string
 * when it may. libcurl's URL parser splits the address, and the rules then look at scheme and host
 * as written, without a name lookup. RedirectRefusal applies the plain address rules to the target
 * first and then compares both ends.
 */
#include "platform/http/address_policy.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>
#include <optional>

namespace platform {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

struct AddressParts {
    std::string scheme;
    std::string host;
};

// curl allocates the text, so it is copied and released with curl_free; a part the address lacks
// gives nullopt.
std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr) {
        return std::nullopt;
    }
    std::string copy(text);
    curl_free(text);
    return copy;
}

std::optional<AddressParts> Parse(std::string_view address) {
    const std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    // The copy ends in the null that curl needs; an address with a null inside is refused because
    // curl would see only the start.
    const std::string text(address);
    // Without a guessed scheme an address such as "example.com/x" is refused instead of becoming http.
    if (!url || text.find('\0') != std::string::npos ||
        curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    std::optional<std::string> scheme = Part(url.get(), CURLUPART_SCHEME);
    if (!scheme) {
        return std::nullopt;
    }
    // file: and a few others have no host.
    return AddressParts{std::move(*scheme), Part(url.get(), CURLUPART_HOST).value_or("")};
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
    // An IPv6 host comes from the parser with its brackets.
    if (host == "localhost" || host == "[::1]") {
        return true;
    }
    in_addr address{};
    const std::string text(host);
    return inet_pton(AF_INET, text.c_str(), &address) == 1 &&
           (ntohl(address.s_addr) >> 24) == 127;  // 127.0.0.0/8
}

std::string AddressRefusal(std::string_view url) {
    const std::optional<AddressParts> parts = Parse(url);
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
    // Parse accepts schemes curl does not support, so they get this reason.
    return "the scheme '" + parts->scheme + "' is not fetched; the address needs https";
}

std::string RedirectRefusal(std::string_view from, std::string_view to) {
    if (std::string refusal = AddressRefusal(to); !refusal.empty()) {
        return refusal;
    }
    const std::optional<AddressParts> origin = Parse(from);
    const std::optional<AddressParts> target = Parse(to);
    if (target && IsLoopbackHost(target->host) && (!origin || !IsLoopbackHost(origin->host))) {
        return "a redirect from another machine to this one is not followed";
    }
    return {};
}

}  // namespace platform
