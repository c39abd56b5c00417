/*
 * Runs an HTTP GET as a coroutine that polls once per frame. GetRemoteJson hands the routine to
 * its owner, AwaitRequest suspends it until the request is done, and then one of the two callbacks
 * runs.
 */
#include "game/ads/web_communication.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/log.h"

namespace sarvoli {
namespace {

// Everything is taken by value because the coroutine frame must own it across the waits;
// references to the caller's arguments could dangle by then.
engine::Routine GetRoutine(std::shared_ptr<platform::HttpClient> client, std::string url,
                           WebCommunication::Callback onSuccess, WebCommunication::Callback onError) {
    const std::unique_ptr<platform::HttpRequest> request =
        client->Get(std::move(url), platform::HttpBodyKind::Configuration);
    co_await WebCommunication::AwaitRequest(*client, *request);
    if (request->Result() == platform::HttpResult::Success) {
        engine::log::Info("Web Request Success:{}", WebCommunication::Printable(request->Body()));
        onSuccess(request->Body());
    } else {
        engine::log::Error("Web Request Error:{}", WebCommunication::Printable(request->Error()));
        onError(request->Error());
    }
}

}  // namespace

engine::Routine WebCommunication::AwaitRequest(platform::HttpClient& client,
                                               const platform::HttpRequest& request) {
    // A request that is already done returns without waiting a frame.
    while (!request.IsDone()) {
        co_await engine::NextFrame();
        client.Poll();
    }
}

engine::RoutineHandle WebCommunication::GetRemoteJson(engine::Component& owner,
                                                      std::shared_ptr<platform::HttpClient> client,
                                                      std::string url, Callback onSuccess, Callback onError) {
    return owner.StartCoroutine(
        GetRoutine(std::move(client), std::move(url), std::move(onSuccess), std::move(onError)));
}

std::string WebCommunication::Printable(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char each : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the < 0x20 test,
        // which would escape every non-ASCII letter. An escape byte is shown as the four
        // characters \x1b.
        const auto byte = static_cast<unsigned char>(each);
        if (byte < 0x20 || byte == 0x7f) {
            shown += fmt::format("\\x{:02x}", byte);
        } else {
            shown += each;
        }
    }
    return shown;
}

}  // namespace sarvoli
