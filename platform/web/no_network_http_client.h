#pragma once

#include <memory>
#include <string>

#include "platform/http/http_client.h"

namespace platform {

// The browser page's client until it has a bridge to the page's fetch: every GET fails at once as a
// connection error, which the game handles as it does a player with no network.
class NoNetworkHttpClient : public HttpClient {
  public:
    std::unique_ptr<HttpRequest> Get(std::string url, HttpBodyKind kind) override;
    void Poll() override {}
};

}  // namespace platform
