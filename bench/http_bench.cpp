// The network's share of a frame: decoding the largest picture the game accepts (2048 × 2048, at most
// 4 MiB encoded), and one poll of the HTTP client with nothing, eight waiting requests, or a download
// arriving.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/picture_header.h"
#include "engine/sdl/sdl_picture_decoder.h"
#include "platform/http/curl_http_client.h"
#include "tests/platform/local_http_server.h"
#include "tests/platform/test_pictures.h"

namespace {

using platform::testkit::EncodedPicture;
using platform::testkit::PictureFile;

constexpr int kSide = engine::kMaxImageSide;

// Pictures of the largest size: a smooth one that compresses well, and noisy ones as close to the 4 MiB
// cap as they come (a noisy 2048 × 2048 PNG is over it, so the noise there fills a band of rows).
std::string LargestPicture(int kind) {
    switch (kind) {
        case 0:
            return EncodedPicture(kSide, kSide);
        case 1: {
            const std::string noise = EncodedPicture(kSide, kSide / 4 - 8, PictureFile::Png, true);
            return noise.size() <= platform::BodyCap(platform::HttpBodyKind::Image) ? noise : std::string();
        }
        default:
            return EncodedPicture(kSide, kSide, PictureFile::Jpeg, true);
    }
}

void BM_DecodeLargestPicture(benchmark::State& state) {
    const std::string bytes = LargestPicture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::PictureDecodeResult result = engine::DecodePicture(bytes);
        if (!result.pixels) {
            state.SkipWithError(result.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(result.pixels->rgba.data());
    }
    state.counters["encoded_bytes"] = static_cast<double>(bytes.size());
}
// 0: smooth PNG 2048 × 2048; 1: noisy PNG 2048 × 504; 2: noisy JPEG 2048 × 2048.
BENCHMARK(BM_DecodeLargestPicture)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_HttpPollIdle(benchmark::State& state) {
    platform::CurlHttpClient client;
    for (auto _ : state) {
        client.Poll();
    }
}
BENCHMARK(BM_HttpPollIdle)->Unit(benchmark::kMicrosecond);

void BM_HttpPollWaitingRequests(benchmark::State& state) {
    const platform::testkit::SilentServer silent;
    platform::CurlHttpClient client;
    std::vector<std::unique_ptr<platform::HttpRequest>> requests;
    for (int k = 0; k < state.range(0); ++k) {
        requests.push_back(client.Get(silent.Url("/list"), platform::HttpBodyKind::List));
    }
    for (auto _ : state) {
        client.Poll();
    }
}
BENCHMARK(BM_HttpPollWaitingRequests)->Arg(8)->Unit(benchmark::kMicrosecond);

// Polls while a 4 MiB picture arrives from a server on this machine, one download after another; each
// poll takes what has arrived since the last.
void BM_HttpPollDownloading(benchmark::State& state) {
    platform::testkit::LocalHttpServer server;
    const std::string picture(platform::BodyCap(platform::HttpBodyKind::Image), 'x');
    server.routes().Get("/picture", [&picture](const httplib::Request&, httplib::Response& response) {
        response.set_content(picture, "image/png");
    });
    server.Start();
    platform::CurlHttpClient client;
    std::unique_ptr<platform::HttpRequest> request;
    for (auto _ : state) {
        if (!request || request->IsDone()) {
            request = client.Get(server.Url("/picture"), platform::HttpBodyKind::Image);
        }
        client.Poll();
    }
}
BENCHMARK(BM_HttpPollDownloading)->Unit(benchmark::kMicrosecond);

}  // namespace
