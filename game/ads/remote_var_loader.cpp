/*
 * Turns one download attempt into one announced configuration. Start requests the text,
 * OnDownloaded parses it, and a failure at either step falls back to the default; every path ends
 * in Announce, where the event is invoked.
 */
#include "game/ads/remote_var_loader.h"

#include "engine/core/log.h"
#include "game/ads/remote_config_reader.h"
#include "game/ads/web_communication.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {

void RemoteVarLoader::Start() {
    const ProgressManager* progress = SessionOf(world()).Progress();
    _debug = progress && progress->debugMode;
    // Must be set before the check for a client, since that branch announces the default from
    // within Start.
    defaultConfig_ = DefaultRemoteConfig();
    if (!http_) {
        OnDownloadFailed("this run has no network");
        return;
    }
    WebCommunication::GetRemoteJson(
        *this, http_, url, [this](const std::string& text) { OnDownloaded(text); },
        [this](const std::string& reason) { OnDownloadFailed(reason); });
}

void RemoteVarLoader::OnDownloaded(const std::string& text) {
    if (_debug) {
        engine::log::Info("Remote config values: {}", WebCommunication::Printable(text));
    }
    if (const std::optional<RemoteConfig> config = ReadRemoteConfig(text)) {
        Announce(*config);
        return;
    }
    if (_debug) {
        engine::log::Warning("Remote config is not a configuration document, using default config");
    }
    Announce(defaultConfig_);
}

void RemoteVarLoader::OnDownloadFailed(const std::string&) {
    if (_debug) {
        engine::log::Warning("Error downloading remote config, using default config");
    }
    Announce(defaultConfig_);
}

void RemoteVarLoader::Announce(const RemoteConfig& config) {
    if (announced_) {
        return;
    }
    // Set before the listeners run, so a call that comes back here from one of them cannot
    // announce again.
    announced_ = true;
    OnRemoteVarLoaded.Invoke(config);
}

}  // namespace sarvoli
