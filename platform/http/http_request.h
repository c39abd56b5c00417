#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// How a GET ended. A connection error covers everything before an answer (no network, refused address,
// time limit, TLS); a protocol error is an answer that is not a usable success (an HTTP error status, a
// refused or endless redirect); a data-processing error is a body that could not be taken (over its cap,
// badly encoded).
enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// What a GET fetches. Each kind has its own byte cap, so a hostile server cannot fill the memory.
enum class HttpBodyKind { Configuration, List, Image };

// The largest body accepted for `kind`, in bytes: configuration 64 KiB, list 256 KiB, image 4 MiB.
std::size_t BodyCap(HttpBodyKind kind);

// "Success", "ConnectionError", ...
std::string_view ResultName(HttpResult result);

// One GET. It moves on only when its client is polled; destroying it cancels the transfer and frees it.
class HttpRequest {
  public:
    virtual ~HttpRequest() = default;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& Url() const { return url_; }
    HttpBodyKind Kind() const { return kind_; }
    bool IsDone() const { return result_ != HttpResult::InProgress; }
    HttpResult Result() const { return result_; }
    // The body on success: text for a configuration or a list, the encoded picture (PNG or JPEG bytes, not
    // yet decoded) for an image. Empty otherwise.
    const std::string& Body() const { return body_; }
    // Why it failed ("HTTP 404", "the body is larger than 65536 bytes", ...); empty on success.
    const std::string& Error() const { return error_; }

  protected:
    HttpRequest(std::string url, HttpBodyKind kind) : url_(std::move(url)), kind_(kind) {}
    void Succeed(std::string body);
    void Fail(HttpResult result, std::string reason);

  private:
    std::string url_;
    HttpBodyKind kind_;
    HttpResult result_ = HttpResult::InProgress;
    std::string body_;
    std::string error_;
};

}  // namespace platform
