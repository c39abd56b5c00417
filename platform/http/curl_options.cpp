#include "platform/http/curl_options.h"

namespace platform {
namespace {

// The option's name as curl.h spells it, or its number when this libcurl does not know it.
std::string OptionName(CURLoption option) {
    if (const curl_easyoption* known = curl_easy_option_by_id(option)) {
        return std::string("CURLOPT_") + known->name;
    }
    return "option " + std::to_string(static_cast<int>(option));
}

}  // namespace

void CurlOptions::Answer(CURLoption option, CURLcode code) {
    if (code == CURLE_OK || !refusal_.empty()) {
        return;
    }
    refusal_ = "libcurl refused " + OptionName(option) + ": " + curl_easy_strerror(code);
}

}  // namespace platform
