#pragma once

#include <memory>
#include <string>

#include "platform/http/http_request.h"

namespace platform {

// GET requests over HTTP, moved on by polling: no threads, no waiting. The game polls once per frame
// from the routine that waits for a request; a poll never blocks, whatever the network does.
class HttpClient {
  public:
    virtual ~HttpClient() = default;

    // Starts a GET of `url`. An address the client refuses gives a request that has already failed.
    virtual std::unique_ptr<HttpRequest> Get(std::string url, HttpBodyKind kind) = 0;
    // Moves every running request on, without blocking.
    virtual void Poll() = 0;
};

}  // namespace platform
