#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/assets/asset_loader.h"
#include "game/core/localized_text.h"

namespace sarvoli {

// Where the game's remote documents are, and what opening a promoted game pays, as assets/remote.json
// gives them.
struct RemoteAssets {
    std::string configUrl;    // the remote configuration document; an https address
    LocalizedText promoUrls;  // the promoted-games list, by language index; https addresses
    int promoReward = 1;      // gems for opening a promoted game's store page
};

// remote.json of `folder`; the errors name the file, the field and the value.
AssetResult<RemoteAssets> LoadRemoteAssets(const std::filesystem::path& folder);
AssetResult<RemoteAssets> ParseRemoteAssets(std::string_view document, const std::string& file);

}  // namespace sarvoli
