#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/http/http_client.h"

namespace platform {

// A client that tests drive by hand: every GET waits until the test answers it, and a poll changes
// nothing by itself, so a request nobody answers stays in progress for ever.
class TestHttpClient : public HttpClient {
  public:
    std::unique_ptr<HttpRequest> Get(std::string url, HttpBodyKind kind) override;
    void Poll() override { ++polls_; }

    // The addresses asked for, in order, whether or not their requests still exist.
    const std::vector<std::string>& Asked() const { return asked_; }
    int Polls() const { return polls_; }
    // Requests still waiting for an answer (dropped ones are not counted).
    int Waiting() const;

    // Answers the oldest waiting request of `url`; false when none waits.
    bool Succeed(const std::string& url, std::string body);
    bool Fail(const std::string& url, HttpResult result, std::string reason);

  private:
    class Request;
    Request* OldestWaiting(const std::string& url) const;

    std::vector<std::string> asked_;
    std::vector<std::weak_ptr<Request*>> requests_;  // each request holds the strong end
    int polls_ = 0;
};

}  // namespace platform
