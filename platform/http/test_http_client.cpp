/*
 * Stands in for the network in tests: Get records the address and returns a request that stays in
 * progress until the test answers it with Succeed or Fail. The client keeps only weak handles, so
 * the caller owns each request and may destroy it at any time.
 */
#include "platform/http/test_http_client.h"

#include <algorithm>
#include <utility>

namespace platform {

class TestHttpClient::Request : public HttpRequest {
  public:
    Request(std::string url, HttpBodyKind kind)
        : HttpRequest(std::move(url), kind), self_(std::make_shared<Request*>(this)) {}

    std::weak_ptr<Request*> Handle() const { return self_; }
    void Answer(std::string body) { Succeed(std::move(body)); }
    void Refuse(HttpResult result, std::string reason) { Fail(result, std::move(reason)); }

  private:
    std::shared_ptr<Request*> self_;  // read null by the client once the request is gone
};

std::unique_ptr<HttpRequest> TestHttpClient::Get(std::string url, HttpBodyKind kind) {
    asked_.push_back(url);
    auto request = std::make_unique<Request>(std::move(url), kind);
    // Handles stay in the order asked; those of destroyed requests no longer lock and are skipped.
    requests_.push_back(request->Handle());
    return request;
}

int TestHttpClient::Waiting() const {
    return static_cast<int>(std::ranges::count_if(requests_, [](const std::weak_ptr<Request*>& handle) {
        const std::shared_ptr<Request*> request = handle.lock();
        return request && !(*request)->IsDone();
    }));
}

// When one address was asked several times, the earliest unanswered request is found first, so
// repeated answers go out in order.
TestHttpClient::Request* TestHttpClient::OldestWaiting(const std::string& url) const {
    for (const std::weak_ptr<Request*>& handle : requests_) {
        if (const std::shared_ptr<Request*> request = handle.lock();
            request && !(*request)->IsDone() && (*request)->Url() == url) {
            return *request;
        }
    }
    return nullptr;
}

// Returns false, and drops the body, when no request for `url` is waiting.
bool TestHttpClient::Succeed(const std::string& url, std::string body) {
    Request* request = OldestWaiting(url);
    if (request) {
        request->Answer(std::move(body));
    }
    return request != nullptr;
}

bool TestHttpClient::Fail(const std::string& url, HttpResult result, std::string reason) {
    Request* request = OldestWaiting(url);
    if (request) {
        request->Refuse(result, std::move(reason));
    }
    return request != nullptr;
}

}  // namespace platform
