#include "game/assets/remote_assets.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "game/assets/json_field_reader.h"

namespace sarvoli {
namespace {

std::optional<RemoteAssets> ReadRemoteAssets(const nlohmann::json& root, JsonFieldReader& reader) {
    const std::optional<std::string> url = reader.Text(root, "", "configUrl");
    if (!url) {
        return std::nullopt;
    }
    if (!url->starts_with("https://")) {
        reader.Fail("configUrl", fmt::format("is \"{}\", needs an https address", *url));
        return std::nullopt;
    }
    return RemoteAssets{*url};
}

}  // namespace

AssetResult<RemoteAssets> LoadRemoteAssets(const std::filesystem::path& folder) {
    return LoadAssetFile(folder, "remote.json", &ParseRemoteAssets);
}

AssetResult<RemoteAssets> ParseRemoteAssets(std::string_view document, const std::string& file) {
    return ParseAssetDocument<RemoteAssets>(document, file, &ReadRemoteAssets);
}

}  // namespace sarvoli
