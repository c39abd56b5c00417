#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/assets/asset_loader.h"

namespace sarvoli {

// Where the game's remote documents are, as assets/remote.json gives them.
struct RemoteAssets {
    std::string configUrl;  // the remote configuration document; an https address
};

// remote.json of `folder`; the errors name the file, the field and the value.
AssetResult<RemoteAssets> LoadRemoteAssets(const std::filesystem::path& folder);
AssetResult<RemoteAssets> ParseRemoteAssets(std::string_view document, const std::string& file);

}  // namespace sarvoli
