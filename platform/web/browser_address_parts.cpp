#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "platform/http/address_parts.h"

namespace platform {
namespace {

// "scheme host" of the address by the browser's URL parser (which lower-cases both), or null when it does
// not parse. The caller frees the text.
EM_JS(char*, BrowserAddressParts, (const char* address), {
    try {
        var url = new URL(UTF8ToString(address));
        var text = url.protocol.slice(0, -1) + " " + url.hostname;
        var size = lengthBytesUTF8(text) + 1;
        var copy = _malloc(size);
        stringToUTF8(text, copy, size);
        return copy;
    } catch (error) {
        return 0;
    }
});

struct TextDeleter {
    void operator()(char* text) const { std::free(text); }
};

}  // namespace

std::optional<AddressParts> ParseAddress(std::string_view address) {
    const std::string text(address);
    if (text.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    const std::unique_ptr<char, TextDeleter> parts(BrowserAddressParts(text.c_str()));
    if (!parts) {
        return std::nullopt;
    }
    const std::string_view both(parts.get());
    const std::size_t space = both.find(' ');
    return AddressParts{std::string(both.substr(0, space)), std::string(both.substr(space + 1))};
}

}  // namespace platform
