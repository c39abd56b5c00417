/*
 * Checks a wrapper that sets options on a libcurl handle and keeps the text of the first refusal.
 * Callers can thus set a row of options and ask once at the end through AllTaken or Refusal, which
 * is empty when libcurl took them all.
 */
#include "platform/http/curl_options.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace platform {
namespace {

// Each handle from curl_easy_init must be given back with curl_easy_cleanup; the fixture's
// unique_ptr does that through this type.
struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

// An option this libcurl has never heard of, as an older libcurl hears of one added after it.
constexpr auto kUnknownOption = static_cast<CURLoption>(CURLOPTTYPE_LONG + 9999);

class CurlOptionsTest : public ::testing::Test {
  protected:
    std::unique_ptr<CURL, EasyDeleter> easy_{curl_easy_init()};
};

TEST_F(CurlOptionsTest, OptionsLibcurlTakesLeaveNoRefusal) {
    CurlOptions options(easy_.get());
    options.Set(CURLOPT_NOSIGNAL, 1L);
    options.Set(CURLOPT_PROTOCOLS_STR, "http,https");
    options.Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(65536));
    EXPECT_TRUE(options.AllTaken());
    EXPECT_EQ(options.Refusal(), "");
}

TEST_F(CurlOptionsTest, ARefusalNamesTheOptionAndLibcurlsReason) {
    struct Case {
        const char* what;
        CURLoption option;
        const char* value;
        std::string refusal;
    };
    const Case cases[] = {
        {"an unknown protocol", CURLOPT_PROTOCOLS_STR, "http,gopherx",
         "libcurl refused CURLOPT_PROTOCOLS_STR: Unsupported protocol"},
        {"an option this libcurl does not know", kUnknownOption, "",
         "libcurl refused option 9999: An unknown option was passed in to libcurl"},
    };
    for (const Case& c : cases) {
        // A new wrapper for each case, since a kept refusal from the first would hide the second.
        CurlOptions options(easy_.get());
        options.Set(c.option, c.value);
        EXPECT_FALSE(options.AllTaken()) << c.what;
        EXPECT_EQ(options.Refusal(), c.refusal) << c.what;
    }
}

TEST_F(CurlOptionsTest, TheFirstRefusalIsKept) {
    CurlOptions options(easy_.get());
    options.Set(CURLOPT_NOSIGNAL, 1L);
    options.Set(kUnknownOption, 1L);
    // Refused as well, but its text must not replace the one for option 9999, and the accepted
    // option after it must not clear that text.
    options.Set(CURLOPT_PROTOCOLS_STR, "gopherx");
    options.Set(CURLOPT_USERAGENT, "sarvoli");
    EXPECT_EQ(options.Refusal(), "libcurl refused option 9999: An unknown option was passed in to libcurl");
}

}  // namespace
}  // namespace platform
