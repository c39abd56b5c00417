/*
 * Hands out requests that have already failed when the caller receives them: the constructor
 * records the connection error, so polling has nothing left to finish.
 */
#include "platform/web/no_network_http_client.h"

#include <utility>

namespace platform {
namespace {

class RefusedRequest : public HttpRequest {
  public:
    RefusedRequest(std::string url, HttpBodyKind kind) : HttpRequest(std::move(url), kind) {
        Fail(HttpResult::ConnectionError, "the browser build has no downloads yet");
    }
};

}  // namespace

std::unique_ptr<HttpRequest> NoNetworkHttpClient::Get(std::string url, HttpBodyKind kind) {
    return std::make_unique<RefusedRequest>(std::move(url), kind);
}

}  // namespace platform
