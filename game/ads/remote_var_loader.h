#pragma once

#include <memory>
#include <string>

#include "game/core/remote_config_source.h"
#include "game/model/remote_config.h"
#include "platform/http/http_client.h"

namespace sarvoli {

// Downloads the remote configuration on its first frame and announces exactly one configuration per
// run on OnRemoteVarLoaded: the downloaded one, or the built-in default when the download fails, ends at
// its time limit or brings something that is not a configuration. A run without an HTTP client (tools,
// most tests) has no network and announces the default at once. Nothing is shown to the player.
class RemoteVarLoader : public RemoteConfigSource {
  public:
    RemoteVarLoader(std::string url, std::shared_ptr<platform::HttpClient> http)
        : url(std::move(url)), http_(std::move(http)) {}

    std::string url;  // the configuration document's address

  protected:
    void Start() override;

  private:
    void OnDownloaded(const std::string& text);
    void OnDownloadFailed(const std::string& reason);
    void Announce(const RemoteConfig& config);

    std::shared_ptr<platform::HttpClient> http_;
    bool _debug = false;
    RemoteConfig defaultConfig_;
    bool announced_ = false;
};

}  // namespace sarvoli
