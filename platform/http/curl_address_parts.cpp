/*
 * Splits an address with libcurl's URL parser and copies the parts out, so that no libcurl memory
 * leaves this code.
 */
#include <curl/curl.h>

#include <memory>

#include "platform/http/address_parts.h"

namespace platform {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr) {
        return std::nullopt;
    }
    std::string copy(text);
    curl_free(text);
    return copy;
}

}  // namespace

std::optional<AddressParts> ParseAddress(std::string_view address) {
    const std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    const std::string text(address);
    // A zero byte inside the address is refused, since c_str() would show libcurl only the text
    // before it. CURLU_NON_SUPPORT_SCHEME lets unknown schemes parse, so that the address policy
    // can name them in its refusal.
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

}  // namespace platform
