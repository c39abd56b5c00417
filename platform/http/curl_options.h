#pragma once

#include <curl/curl.h>

#include <string>
#include <type_traits>

namespace platform {

// Sets the options of one transfer and keeps libcurl's answer to each. A transfer whose option libcurl
// refused (one an older libcurl does not know, a value it does not take) would not be the one asked for:
// the first refusal is kept, for the download to fail with. Later options are still set, and their
// answers do not replace it.
class CurlOptions {
  public:
    explicit CurlOptions(CURL* easy) : easy_(easy) {}

    // `value` has the type libcurl reads for `option`: a long, a curl_off_t or a pointer (data or callback).
    template <typename Value>
    void Set(CURLoption option, Value value) {
        static_assert(
            std::is_same_v<Value, long> || std::is_same_v<Value, curl_off_t> || std::is_pointer_v<Value>,
            "libcurl reads an option's value as a long, a curl_off_t or a pointer");
        Answer(option, curl_easy_setopt(easy_, option, value));
    }

    bool AllTaken() const { return refusal_.empty(); }
    // "libcurl refused CURLOPT_PROTOCOLS_STR: An unknown option was passed in to libcurl"; empty while
    // every option was taken.
    const std::string& Refusal() const { return refusal_; }

  private:
    void Answer(CURLoption option, CURLcode code);

    CURL* easy_;
    std::string refusal_;
};

}  // namespace platform
