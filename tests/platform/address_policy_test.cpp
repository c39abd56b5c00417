/*
 * Pins down which addresses may be fetched. AddressRefusal judges an address on its own,
 * RedirectRefusal a step from one address to the next; for both, an empty string means permitted
 * and other text says why not.
 */
#include "platform/http/address_policy.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(AddressPolicy, FetchesHttpsAnywhereAndHttpOnlyOnThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://config.example.org/remote.json", true},
        {"https://127.0.0.1:8443/x", true},
        {"http://127.0.0.1:8080/config", true},
        {"http://127.4.5.6/config", true},
        {"http://localhost:9000/config", true},
        {"http://[::1]:9000/config", true},
        {"http://example.com/config", false},
        {"http://128.0.0.1/config", false},
        {"http://127.0.0.1.example.com/config", false},
        {"file:///etc/passwd", false},
        {"ftp://127.0.0.1/config", false},
        {"market://details?id=com.sarvoli.game", false},
        {"gopher://127.0.0.1/", false},
        {"example.com/config", false},
        {"", false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(AddressRefusal(each.url).empty(), each.allowed)
            << each.url << ": " << AddressRefusal(each.url);
    }
}

TEST(AddressPolicy, ARedirectNeverLeadsFromAnotherMachineToThisOne) {
    EXPECT_EQ(RedirectRefusal("https://a.example.org/x", "https://b.example.org/y"), "");
    EXPECT_EQ(RedirectRefusal("http://127.0.0.1:1/x", "http://127.0.0.1:1/y"), "");
    EXPECT_NE(RedirectRefusal("https://a.example.org/x", "https://127.0.0.1/admin"), "");
    EXPECT_NE(RedirectRefusal("https://a.example.org/x", "http://localhost/admin"), "");
    EXPECT_NE(RedirectRefusal("http://127.0.0.1:1/x", "file:///etc/passwd"), "");
}

}  // namespace
}  // namespace platform
