/*
 * Reads remote.json into RemoteAssets: two kinds of web address and a reward. LoadRemoteAssets
 * finds the file, ParseRemoteAssets takes the text, and both end in ReadRemoteAssets, which
 * returns either a complete value or none.
 */
#include "game/assets/remote_assets.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "game/assets/json_field_reader.h"

namespace sarvoli {
namespace {

bool IsHttps(const std::string& url, std::string_view field, JsonFieldReader& reader) {
    if (!url.starts_with("https://")) {
        reader.Fail(field, fmt::format("is {}, needs an https address", JsonFieldReader::Quote(url)));
        return false;
    }
    return true;
}

std::optional<RemoteAssets> ReadRemoteAssets(const nlohmann::json& root, JsonFieldReader& reader) {
    const std::optional<std::string> url = reader.Text(root, "", "configUrl");
    const std::optional<LocalizedText> promoUrls = reader.Localized(root, "", "promoUrls");
    const std::optional<int> promoReward = reader.Int(root, "", "promoReward", 0, 100);
    // The three fields are read before this test, so each gets its own check. The address checks
    // then stop at the first failure, and they must come after the tests for a value, since they
    // dereference the optionals.
    if (!url || !promoUrls || !promoReward || !IsHttps(*url, "configUrl", reader) ||
        !IsHttps((*promoUrls)[0], "promoUrls[0]", reader) ||
        !IsHttps((*promoUrls)[1], "promoUrls[1]", reader)) {
        return std::nullopt;
    }
    return RemoteAssets{*url, *promoUrls, *promoReward};
}

}  // namespace

AssetResult<RemoteAssets> LoadRemoteAssets(const std::filesystem::path& folder) {
    return LoadAssetFile(folder, "remote.json", &ParseRemoteAssets);
}

AssetResult<RemoteAssets> ParseRemoteAssets(std::string_view document, const std::string& file) {
    return ParseAssetDocument<RemoteAssets>(document, file, &ReadRemoteAssets);
}

}  // namespace sarvoli
