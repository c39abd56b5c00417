#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "platform/http/http_client.h"

namespace sarvoli {

// HTTP GET for the game's remote documents, with a success and an error callback. Stateless: the
// request lives in a routine of the component that asked, so it goes away with that component.
class WebCommunication {
  public:
    using Callback = std::function<void(const std::string&)>;

    // Starts the GET routine on `owner`. It polls the client once per frame until the request ends (every
    // request has a time limit), then calls onSuccess with the body or onError with the reason; a stopped
    // routine releases its request and calls neither.
    static engine::RoutineHandle GetRemoteJson(engine::Component& owner,
                                               std::shared_ptr<platform::HttpClient> client, std::string url,
                                               Callback onSuccess, Callback onError);

    // Polls `client` once per frame until `request` ends; a routine awaits it.
    static engine::Routine AwaitRequest(platform::HttpClient& client, const platform::HttpRequest& request);

    // `text` as it may be written to the log: control characters (a hostile body could carry terminal
    // escapes) shown as \xNN.
    static std::string Printable(const std::string& text);
};

}  // namespace sarvoli
