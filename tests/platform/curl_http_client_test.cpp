/*
 * Runs CurlHttpClient against servers on this machine and checks how success, refusal, limits and
 * dropped requests are reported. Get returns a request, polling the client moves it forward, and
 * once it is done its Result, Body and Error are read. Fetch bundles these steps for the shared
 * server and client; tests that need another client, or that look at a request before it is done,
 * call Get themselves. Where the body of a failed request is checked, it is empty, even if bytes
 * had already arrived.
 */
#include "platform/http/curl_http_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "tests/platform/local_http_server.h"

namespace platform {
namespace {

using testkit::LocalHttpServer;
using testkit::PollUntilDone;

using testkit::kHundredMegabytes;

class CurlHttpClientTest : public ::testing::Test {
  protected:
    CurlHttpClientTest() {
        // Routes are registered before Start, so the server's threads do not meet a table that is
        // still changing.
        server_.routes().Get("/config", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"AdsOrder":[1,0],"NextAdsTimer":10})", "application/json");
        });
        testkit::ServeHostileRoutes(server_.routes(), "arrived", sent_);
        server_.Start();
    }

    // Returns with the request finished, so callers can read the result straight away. The kind
    // decides which size cap applies; without one, the small configuration cap is used.
    std::unique_ptr<HttpRequest> Fetch(const std::string& url,
                                       HttpBodyKind kind = HttpBodyKind::Configuration) {
        std::unique_ptr<HttpRequest> request = client_.Get(url, kind);
        PollUntilDone(client_, *request);
        return request;
    }

    std::atomic<std::size_t> sent_ = 0;  // before the server, whose threads count into it
    LocalHttpServer server_;
    // Declared last and therefore destroyed first, while the server it may still be connected to
    // is running.
    CurlHttpClient client_;
};

TEST_F(CurlHttpClientTest, DownloadsTheBody) {
    const auto request = Fetch(server_.Url("/config"));
    EXPECT_EQ(request->Result(), HttpResult::Success) << request->Error();
    EXPECT_EQ(request->Body(), R"({"AdsOrder":[1,0],"NextAdsTimer":10})");
    EXPECT_EQ(request->Error(), "");
}

TEST_F(CurlHttpClientTest, AnErrorStatusIsAProtocolError) {
    const auto request = Fetch(server_.Url("/missing"));
    EXPECT_EQ(request->Result(), HttpResult::ProtocolError);
    EXPECT_EQ(request->Error(), "HTTP 404");
    EXPECT_EQ(request->Body(), "");
}

TEST_F(CurlHttpClientTest, NothingListeningIsAConnectionError) {
    const auto request = Fetch(testkit::UnusedLocalUrl("/config"));
    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    EXPECT_NE(request->Error(), "");
}

TEST_F(CurlHttpClientTest, AServerThatNeverAnswersEndsAtTheTimeLimit) {
    const testkit::SilentServer silent;
    // A client of its own with a 300 ms limit keeps the test short; the fixture's client has the
    // default policy.
    CurlHttpClient impatient(CurlHttpClient::Policy{.timeLimit = std::chrono::milliseconds(300)});
    const auto request = impatient.Get(silent.Url("/config"), HttpBodyKind::Configuration);
    PollUntilDone(impatient, *request);
    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    // The result alone would not tell a timeout from a refused connection, so the message is
    // checked too.
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
}

TEST_F(CurlHttpClientTest, AHundredMegabyteBodyIsRefusedByItsDeclaredLength) {
    const auto request = Fetch(server_.Url("/huge"), HttpBodyKind::Image);
    EXPECT_EQ(request->Result(), HttpResult::DataProcessingError);
    // 4194304 is 4 * 1024 * 1024, the image cap.
    EXPECT_EQ(request->Error(), "the body is larger than 4194304 bytes");
    // sent_ counts what the server's routes wrote. Staying under the full size shows that the
    // transfer was cut off and the body not simply thrown away after a complete download.
    EXPECT_LT(sent_.load(), kHundredMegabytes);
}

// A chunked answer declares no length, so the cap has to be applied to the bytes as they come in.
// 65536 is 64 * 1024, the configuration cap.
TEST_F(CurlHttpClientTest, AChunkedBodyIsStoppedAtTheCapWhileItArrives) {
    const auto request = Fetch(server_.Url("/endless-chunks"));
    EXPECT_EQ(request->Result(), HttpResult::DataProcessingError);
    EXPECT_EQ(request->Error(), "the body is larger than 65536 bytes");
    EXPECT_EQ(request->Body(), "");
}

TEST_F(CurlHttpClientTest, EachKindHasItsOwnCap) {
    struct Case {
        HttpBodyKind kind;
        std::size_t bytes;
        HttpResult result;
    };
    // The cap itself is still allowed: 65536 bytes of configuration succeed and 65537 fail. The
    // same 65537 bytes would pass as a list, whose cap is 262144.
    const Case cases[] = {
        {HttpBodyKind::Configuration, 64 * 1024, HttpResult::Success},
        {HttpBodyKind::Configuration, 64 * 1024 + 1, HttpResult::DataProcessingError},
        {HttpBodyKind::List, 256 * 1024, HttpResult::Success},
        {HttpBodyKind::List, 256 * 1024 + 1, HttpResult::DataProcessingError},
        {HttpBodyKind::Image, 4 * 1024 * 1024, HttpResult::Success},
    };
    for (const Case& each : cases) {
        const auto request = Fetch(server_.Url("/sized?bytes=" + std::to_string(each.bytes)), each.kind);
        EXPECT_EQ(request->Result(), each.result) << each.bytes << " bytes: " << request->Error();
        EXPECT_EQ(request->Body().size(), each.result == HttpResult::Success ? each.bytes : 0);
    }
}

TEST_F(CurlHttpClientTest, FollowsThreeRedirectsAndNoMore) {
    const auto three = Fetch(server_.Url("/hop/3"));
    EXPECT_EQ(three->Result(), HttpResult::Success) << three->Error();
    EXPECT_EQ(three->Body(), "arrived");

    // One hop past the limit ends as a protocol error with its own message, not with the body of
    // the last redirect.
    const auto four = Fetch(server_.Url("/hop/4"));
    EXPECT_EQ(four->Result(), HttpResult::ProtocolError);
    EXPECT_EQ(four->Error(), "more than 3 redirects");
}

TEST_F(CurlHttpClientTest, NeverFollowsARedirectToAnotherScheme) {
    for (const char* path : {"/to-file", "/to-ftp"}) {
        const auto request = Fetch(server_.Url(path));
        EXPECT_EQ(request->Result(), HttpResult::ProtocolError) << path;
        // The message must speak of a refusal, which sets this apart from other protocol errors
        // such as "HTTP 404".
        EXPECT_NE(request->Error().find("refused"), std::string::npos) << request->Error();
        EXPECT_EQ(request->Body(), "") << path;
    }
}

TEST_F(CurlHttpClientTest, ARefusedAddressFailsAtOnceWithoutTheNetwork) {
    for (const char* url :
         {"file:///etc/passwd", "http://example.com/config", "ftp://127.0.0.1/x", "not an address"}) {
        // Nothing polls the client here, so the request has to be finished with its error already
        // when Get returns it.
        const auto request = client_.Get(url, HttpBodyKind::Configuration);
        EXPECT_EQ(request->Result(), HttpResult::ConnectionError) << url;
        EXPECT_NE(request->Error(), "") << url;
    }
}

TEST_F(CurlHttpClientTest, ARequestDroppedHalfwayLeavesTheOthersRunning) {
    const testkit::SilentServer silent;
    auto hanging = client_.Get(silent.Url("/config"), HttpBodyKind::Configuration);
    auto streaming = client_.Get(server_.Url("/endless-chunks"), HttpBodyKind::List);
    // Gives both transfers a chance to get under way, so that they are dropped in the middle and
    // not before they began.
    client_.Poll();
    // Destroying a request is how it is cancelled. The client must let go of that transfer, as the
    // next Fetch polls the same client and would otherwise work on a request that is gone.
    hanging.reset();
    streaming.reset();
    const auto request = Fetch(server_.Url("/config"));
    EXPECT_EQ(request->Result(), HttpResult::Success) << request->Error();
}

TEST_F(CurlHttpClientTest, ARequestMayOutliveItsClient) {
    auto client = std::make_unique<CurlHttpClient>();
    auto request = client->Get(server_.Url("/config"), HttpBodyKind::Configuration);
    client->Poll();
    client.reset();
    // The request must stay usable without its client: it reports that it is not done, since
    // nothing can finish it any more, and its own destruction afterwards must not reach back into
    // the client.
    EXPECT_FALSE(request->IsDone());
    request.reset();
}

}  // namespace
}  // namespace platform
