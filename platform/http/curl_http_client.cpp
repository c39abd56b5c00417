/*
 * Runs GET requests on one libcurl multi handle that moves only when polled. Get makes a request,
 * checks its address, sets up an easy handle and adds it to the multi handle. Poll steps the
 * transfers, gathers the ones that ended and hands each request its result code. The request then
 * succeeds, fails, or checks a redirect's target and sends the same easy handle again under the
 * same deadline. Client and requests share ownership of the multi handle, so a request destroyed
 * after its client can still take its transfer out.
 */
#include "platform/http/curl_http_client.h"

#include <curl/curl.h>

#include <array>
#include <utility>
#include <vector>

#include "platform/http/address_policy.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

void InitialiseCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

// Other 3xx answers, such as 304, are not followed and end as a protocol error like "HTTP 304".
bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// What a finished transfer of libcurl means for the game.
HttpResult ResultOf(CURLcode code) {
    switch (code) {
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_WRITE_ERROR:
        case CURLE_BAD_CONTENT_ENCODING:
            return HttpResult::DataProcessingError;
        case CURLE_HTTP_RETURNED_ERROR:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpResult::ProtocolError;
        default:
            return HttpResult::ConnectionError;
    }
}

}  // namespace

class CurlRequest;

// The multi handle the client and its requests share.
class CurlMulti {
  public:
    // The handle may be null when libcurl cannot make one; Add and Perform check for that, so
    // requests then fail instead of crashing.
    CurlMulti() : multi_(curl_multi_init()) {}
    ~CurlMulti() { curl_multi_cleanup(multi_); }
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    bool Add(CURL* easy) { return multi_ && curl_multi_add_handle(multi_, easy) == CURLM_OK; }
    void Remove(CURL* easy) { curl_multi_remove_handle(multi_, easy); }
    // One non-blocking step of every transfer, then the ends of those that finished.
    void Perform();

  private:
    CURLM* multi_;
};

class CurlRequest : public HttpRequest {
  public:
    // The base class copies `url` before `address_` takes it over, so Url() keeps the original
    // address while `address_` changes with redirects. The deadline is fixed here, once for the
    // whole chain.
    CurlRequest(std::string url, HttpBodyKind kind, const CurlHttpClient::Policy& policy,
                std::shared_ptr<CurlMulti> multi)
        : HttpRequest(url, kind),
          policy_(policy),
          multi_(std::move(multi)),
          deadline_(Clock::now() + policy.timeLimit),
          address_(std::move(url)),
          cap_(BodyCap(kind)) {}

    ~CurlRequest() override { Release(); }
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    // Failures here call Fail directly, as there is no easy handle to release yet.
    void Begin() {
        if (std::string refusal = AddressRefusal(address_); !refusal.empty()) {
            Fail(HttpResult::ConnectionError, std::move(refusal));
            return;
        }
        easy_ = curl_easy_init();
        if (!easy_) {
            Fail(HttpResult::ConnectionError, "no transfer could be made");
            return;
        }
        Configure();
        Send();
    }

    // libcurl says the transfer ended with `code`.
    void Ended(CURLcode code) {
        // The easy handle must leave the multi handle first: a redirect adds it again, and libcurl
        // refuses a handle that is still added.
        multi_->Remove(easy_);
        inMulti_ = false;
        if (code != CURLE_OK) {
            EndWithError(code);
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        if (IsRedirect(status)) {
            FollowRedirect(status);
        } else if (status >= 200 && status < 300) {
            // The body has to be handed over before Release, which empties `body_`.
            Succeed(std::move(body_));
            Release();
        } else {
            End(HttpResult::ProtocolError, "HTTP " + std::to_string(status));
        }
    }

  private:
    static size_t WriteBody(char* data, size_t size, size_t count, void* self) {
        return static_cast<CurlRequest*>(self)->Take(data, size * count);
    }

    size_t Take(const char* data, size_t bytes) {
        // `body_` never grows past `cap_`, so the subtraction cannot wrap. With a cap of 65536 and
        // 65000 bytes held, 536 are left, and a piece of 600 is refused whole.
        if (bytes > cap_ - body_.size()) {
            overCap_ = true;
            return 0;  // anything but `bytes` stops the transfer
        }
        body_.append(data, bytes);
        return bytes;
    }

    void Configure() {
        // Perform reads this pointer back to find the request, so the object must stay at one
        // address while its transfer exists.
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlRequest::WriteBody);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_.data());
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Redirects are followed here, one by one, so that each target is checked before it is asked.
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        // Stops a body whose declared length is over the cap before it is received; Take catches
        // those that declare none.
        curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap_));
        // Keeps requests to this machine from going through a proxy set in the environment.
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy_, CURLOPT_USERAGENT, "sarvoli");
    }

    // Starts the transfer of `address_` with what is left of the time limit.
    void Send() {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        // Zero must not reach libcurl, where a timeout of 0 means no limit. With a limit of 10000
        // ms and a redirect answered after 3000 ms, the next transfer gets 7000 ms.
        if (left.count() <= 0) {
            End(HttpResult::ConnectionError, "the time limit passed during the redirects");
            return;
        }
        // Drops what the redirect answer itself carried, which would otherwise precede the final
        // body and count against the cap.
        body_.clear();
        errorText_.front() = '\0';
        curl_easy_setopt(easy_, CURLOPT_URL, address_.c_str());
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(left.count()));
        if (!multi_->Add(easy_)) {
            End(HttpResult::ConnectionError, "the transfer could not be started");
            return;
        }
        inMulti_ = true;
    }

    void FollowRedirect(long status) {
        // libcurl owns this text and has already resolved a relative target against the current
        // address; it is copied before the handle is used again.
        char* location = nullptr;
        curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &location);
        if (location == nullptr) {
            End(HttpResult::ProtocolError, "HTTP " + std::to_string(status) + " without a target");
            return;
        }
        // With a maximum of 3, three redirects are followed and the fourth ends the request.
        if (redirects_ >= policy_.maxRedirects) {
            End(HttpResult::ProtocolError,
                "more than " + std::to_string(policy_.maxRedirects) + " redirects");
            return;
        }
        std::string target(location);
        // The check compares with the address that sent the redirect, not the first one asked, so
        // `address_` is replaced only afterwards.
        if (std::string refusal = RedirectRefusal(address_, target); !refusal.empty()) {
            End(HttpResult::ProtocolError, "redirect to " + target + " refused: " + refusal);
            return;
        }
        ++redirects_;
        address_ = std::move(target);
        Send();
    }

    void EndWithError(CURLcode code) {
        // Take's refusal reaches here as a plain write error; `overCap_` tells it apart from other
        // write errors.
        if (overCap_ || code == CURLE_FILESIZE_EXCEEDED) {
            End(HttpResult::DataProcessingError,
                "the body is larger than " + std::to_string(cap_) + " bytes");
            return;
        }
        const std::string reason = errorText_.front() != '\0' ? errorText_.data() : curl_easy_strerror(code);
        End(ResultOf(code), reason);
    }

    void End(HttpResult result, std::string reason) {
        Fail(result, std::move(reason));
        Release();
    }

    // Can be called repeatedly: the null handle marks a request already released, so the
    // destructor does nothing after a normal end. The transfer must leave the multi handle before
    // its easy handle is cleaned up.
    void Release() {
        if (!easy_) {
            return;
        }
        if (inMulti_) {
            multi_->Remove(easy_);
            inMulti_ = false;
        }
        curl_easy_cleanup(easy_);
        easy_ = nullptr;
        body_.clear();
        body_.shrink_to_fit();
    }

    CurlHttpClient::Policy policy_;
    std::shared_ptr<CurlMulti> multi_;
    Clock::time_point deadline_;
    std::string address_;  // the address being asked now: the request's own, or a redirect's target
    std::size_t cap_;
    CURL* easy_ = nullptr;
    bool inMulti_ = false;
    bool overCap_ = false;
    int redirects_ = 0;
    std::string body_;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
};

void CurlMulti::Perform() {
    if (!multi_) {
        return;
    }
    int running = 0;
    curl_multi_perform(multi_, &running);
    // Ending a transfer may start the next one of a redirect; collect first, end afterwards.
    std::vector<std::pair<CurlRequest*, CURLcode>> ended;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        char* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // The code is copied out because the message does not outlive the removal of its handle,
        // which Ended does first.
        ended.emplace_back(reinterpret_cast<CurlRequest*>(request), message->data.result);
    }
    for (const auto& [request, code] : ended) {
        request->Ended(code);
    }
}

CurlHttpClient::CurlHttpClient(Policy policy) : policy_(policy) {
    // Global setup has to come before the first multi or easy handle is made.
    InitialiseCurlOnce();
    multi_ = std::make_shared<CurlMulti>();
}

CurlHttpClient::~CurlHttpClient() = default;

std::unique_ptr<HttpRequest> CurlHttpClient::Get(std::string url, HttpBodyKind kind) {
    auto request = std::make_unique<CurlRequest>(std::move(url), kind, policy_, multi_);
    request->Begin();
    return request;
}

void CurlHttpClient::Poll() {
    multi_->Perform();
}

}  // namespace platform
