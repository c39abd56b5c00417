/*
 * Runs GET requests on one libcurl multi handle and checks every redirect itself before following
 * it. Get builds a CurlRequest and begins it; Poll steps the multi handle, and CurlMulti::Perform
 * hands each finished transfer back to its request through Ended. There the request succeeds,
 * fails, or sends the next hop on the same easy handle. Requests share ownership of the CurlMulti,
 * which keeps plain pointers back to them, so a request has to take itself out before it dies.
 */
#include "platform/http/curl_http_client.h"

#include <curl/curl.h>

#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/http/address_policy.h"
#include "platform/http/curl_options.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// The local static runs curl_global_init once per process, however many clients are made.
void InitialiseCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

// Other 3xx statuses, such as 304, are not followed and end the request as a ProtocolError.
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

// Why a finished transfer failed when libcurl could not tell `what` of it.
std::string Unanswered(const char* what, CURLcode code) {
    return std::string("libcurl could not tell ") + what + ": " + curl_easy_strerror(code);
}

}  // namespace

class CurlRequest;

// The multi handle the client and its requests share.
class CurlMulti {
  public:
    CurlMulti() : multi_(curl_multi_init()) {}
    ~CurlMulti() { curl_multi_cleanup(multi_); }
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    // Starts the transfer `easy` of `request`, which hears of its end.
    bool Add(CURL* easy, CurlRequest* request) {
        // Without a multi handle every Add fails, so a request ends with an error at its start
        // instead of waiting for ever.
        if (!multi_ || curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            return false;
        }
        requests_[easy] = request;
        return true;
    }
    void Remove(CURL* easy) {
        curl_multi_remove_handle(multi_, easy);
        requests_.erase(easy);
    }
    // One non-blocking step of every transfer, then the ends of those that finished.
    void Perform();

  private:
    CURLM* multi_;
    std::unordered_map<CURL*, CurlRequest*> requests_;  // of the transfers under way
};

// easy_ exists from Begin until Release, and inMulti_ is true from a successful Send until Ended
// or Release. libcurl holds raw pointers to this object and to its error buffer, so it can be
// neither copied nor moved.
class CurlRequest : public HttpRequest {
  public:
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

    // Leaves the request either under way or already failed. Until easy_ exists there is nothing
    // to free and Fail is enough; later failures go through End.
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
        if (CurlOptions options(easy_); !Configure(options)) {
            End(HttpResult::ConnectionError, options.Refusal());
            return;
        }
        Send();
    }

    // libcurl says the transfer ended with `code`.
    void Ended(CURLcode code) {
        // The easy handle has to leave the multi handle before a redirect can add it again. It
        // still answers curl_easy_getinfo until Release.
        multi_->Remove(easy_);
        inMulti_ = false;
        if (code != CURLE_OK) {
            EndWithError(code);
            return;
        }
        long status = 0;
        if (const CURLcode asked = curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
            asked != CURLE_OK) {
            End(HttpResult::ProtocolError, Unanswered("the status", asked));
            return;
        }
        if (IsRedirect(status)) {
            FollowRedirect(status);
        } else if (status >= 200 && status < 300) {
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

    // body_ never grows past cap_, so the subtraction cannot wrap. With a cap of 65536 and 65000
    // bytes held, a chunk of 536 still fits and one of 537 stops the transfer.
    size_t Take(const char* data, size_t bytes) {
        if (bytes > cap_ - body_.size()) {
            overCap_ = true;
            return 0;  // anything but `bytes` stops the transfer
        }
        body_.append(data, bytes);
        return bytes;
    }

    // The options every transfer of this request shares; false when libcurl refused one of them.
    bool Configure(CurlOptions& options) {
        options.Set(CURLOPT_WRITEFUNCTION, &CurlRequest::WriteBody);
        options.Set(CURLOPT_WRITEDATA, static_cast<void*>(this));
        options.Set(CURLOPT_ERRORBUFFER, errorText_.data());
        options.Set(CURLOPT_NOSIGNAL, 1L);
        // Redirects are followed here, one by one, so that each target is checked before it is asked.
        options.Set(CURLOPT_FOLLOWLOCATION, 0L);
        options.Set(CURLOPT_PROTOCOLS_STR, "http,https");
        options.Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        options.Set(CURLOPT_SSL_VERIFYPEER, 1L);
        options.Set(CURLOPT_SSL_VERIFYHOST, 2L);
        options.Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap_));
        options.Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        options.Set(CURLOPT_USERAGENT, "sarvoli");
        return options.AllTaken();
    }

    // Starts the transfer of `address_` with what is left of the time limit.
    void Send() {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        // Zero must not reach libcurl, where a timeout of 0 does not mean "at once" but lifts the
        // limit. With 0.4 ms left the cast already gives 0, and the request ends here.
        if (left.count() <= 0) {
            End(HttpResult::ConnectionError, "the time limit passed during the redirects");
            return;
        }
        // The answer to a redirect may carry a body of its own; it is dropped here, so that it
        // neither joins the final body nor counts against the next hop's cap.
        body_.clear();
        errorText_.front() = '\0';
        CurlOptions options(easy_);
        options.Set(CURLOPT_URL, address_.c_str());
        options.Set(CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
        options.Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(left.count()));
        if (!options.AllTaken()) {
            End(HttpResult::ConnectionError, options.Refusal());
            return;
        }
        if (!multi_->Add(easy_, this)) {
            End(HttpResult::ConnectionError, "the transfer could not be started");
            return;
        }
        inMulti_ = true;
    }

    void FollowRedirect(long status) {
        char* location = nullptr;
        if (const CURLcode asked = curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &location);
            asked != CURLE_OK) {
            End(HttpResult::ProtocolError, Unanswered("the redirect's target", asked));
            return;
        }
        if (location == nullptr) {
            End(HttpResult::ProtocolError, "HTTP " + std::to_string(status) + " without a target");
            return;
        }
        // With maxRedirects at 3, redirects_ is 0, 1 and 2 for the hops that are followed; a
        // fourth redirect finds 3 and ends the request.
        if (redirects_ >= policy_.maxRedirects) {
            End(HttpResult::ProtocolError,
                "more than " + std::to_string(policy_.maxRedirects) + " redirects");
            return;
        }
        // The text at location belongs to the easy handle, so it is copied before that handle is
        // used again or freed.
        std::string target(location);
        // address_ is the hop that just answered, not necessarily the address first asked for, so
        // each step of a chain is judged against the one before it.
        if (std::string refusal = RedirectRefusal(address_, target); !refusal.empty()) {
            End(HttpResult::ProtocolError, "redirect to " + target + " refused: " + refusal);
            return;
        }
        ++redirects_;
        address_ = std::move(target);
        Send();
    }

    // An oversized body shows up in two ways: libcurl sees an announced length over the cap, or
    // Take stops the transfer, which libcurl reports only as a write error. overCap_ marks the
    // second, and both give the same message.
    void EndWithError(CURLcode code) {
        if (overCap_ || code == CURLE_FILESIZE_EXCEEDED) {
            End(HttpResult::DataProcessingError,
                "the body is larger than " + std::to_string(cap_) + " bytes");
            return;
        }
        // The error buffer has more detail but is not filled for every failure; Send empties it,
        // so a text found here is from this transfer.
        const std::string reason = errorText_.front() != '\0' ? errorText_.data() : curl_easy_strerror(code);
        End(ResultOf(code), reason);
    }

    void End(HttpResult result, std::string reason) {
        Fail(result, std::move(reason));
        Release();
    }

    // Can be called again at any time, since a null easy_ makes it do nothing. The handle leaves
    // the multi handle before it is freed, which also drops the map entry pointing to this
    // request.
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
    // Fixed at construction and never moved, so each redirect gets only the time the earlier hops
    // left over.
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
    // The message is valid only until its handle is removed from the multi handle, which Ended
    // does first; the request and the result code are therefore copied out here.
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        if (const auto found = requests_.find(message->easy_handle); found != requests_.end()) {
            ended.emplace_back(found->second, message->data.result);
        }
    }
    for (const auto& [request, code] : ended) {
        request->Ended(code);
    }
}

// multi_ is made in the body, not in the initialiser list, so that the global set-up comes before
// curl_multi_init.
CurlHttpClient::CurlHttpClient(Policy policy) : policy_(policy) {
    InitialiseCurlOnce();
    multi_ = std::make_shared<CurlMulti>();
}

CurlHttpClient::~CurlHttpClient() = default;

std::unique_ptr<HttpRequest> CurlHttpClient::Get(std::string url, HttpBodyKind kind) {
    // The request lives on the heap, so handing over the unique_ptr does not move the object
    // libcurl points to. After Begin it may already be done, with an error, before the first Poll.
    auto request = std::make_unique<CurlRequest>(std::move(url), kind, policy_, multi_);
    request->Begin();
    return request;
}

void CurlHttpClient::Poll() {
    multi_->Perform();
}

}  // namespace platform
