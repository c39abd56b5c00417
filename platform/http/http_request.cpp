/*
 * Gives each body kind its byte cap and each result its name, and records how a request ends.
 * Succeed and Fail each set the result and clear the text of the other outcome, so a body and an
 * error are never held together.
 */
#include "platform/http/http_request.h"

#include <utility>

namespace platform {

std::size_t BodyCap(HttpBodyKind kind) {
    constexpr std::size_t kKiB = 1024;
    switch (kind) {
        case HttpBodyKind::Configuration:
            return 64 * kKiB;
        case HttpBodyKind::List:
            return 256 * kKiB;
        case HttpBodyKind::Image:
            return 4 * kKiB * kKiB;
    }
    // Reached only by a value outside the enum; no body byte fits a cap of 0.
    return 0;
}

std::string_view ResultName(HttpResult result) {
    switch (result) {
        case HttpResult::InProgress:
            return "InProgress";
        case HttpResult::Success:
            return "Success";
        case HttpResult::ConnectionError:
            return "ConnectionError";
        case HttpResult::ProtocolError:
            return "ProtocolError";
        case HttpResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "";
}

void HttpRequest::Succeed(std::string body) {
    result_ = HttpResult::Success;
    body_ = std::move(body);
    error_.clear();
}

void HttpRequest::Fail(HttpResult result, std::string reason) {
    result_ = result;
    body_.clear();
    error_ = std::move(reason);
}

}  // namespace platform
