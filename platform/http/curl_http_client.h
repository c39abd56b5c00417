#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/http/http_client.h"

namespace platform {

class CurlMulti;

// The real client: libcurl's multi interface, moved on by Poll without blocking (name lookups run in
// libcurl's own resolver). Every request is bounded: a total time limit over the whole redirect chain, the
// byte cap of its kind (checked while receiving, so a chunked body is stopped too), at most a few
// redirects, each to an allowed address, TLS verification on, and no automatic decompression (the cap
// counts the bytes that arrive).
class CurlHttpClient : public HttpClient {
  public:
    struct Policy {
        std::chrono::milliseconds timeLimit{10'000};  // from the first byte sent to the last received
        int maxRedirects = 3;
    };

    CurlHttpClient() : CurlHttpClient(Policy{}) {}
    explicit CurlHttpClient(Policy policy);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::unique_ptr<HttpRequest> Get(std::string url, HttpBodyKind kind) override;
    void Poll() override;

  private:
    Policy policy_;
    std::shared_ptr<CurlMulti> multi_;  // shared with the requests, which may outlive the client
};

}  // namespace platform
