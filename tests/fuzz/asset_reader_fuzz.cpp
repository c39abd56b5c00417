// libFuzzer target: any text as one asset file (SARVOLI_FUZZ_ASSET names which, e.g. "catalogue.json").
// Reading must never crash, hang or throw; a refused file gets at least one problem, and every problem is
// one line (no control character at all) that names the file and quotes no value whole.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/assets/asset_loader.h"
#include "game/assets/bowl_clean_assets.h"
#include "game/assets/counter_assets.h"
#include "game/assets/customer_assets.h"
#include "game/assets/level_list_assets.h"
#include "game/assets/level_values.h"
#include "game/assets/remote_assets.h"

namespace {

using sarvoli::AssetResult;

// A problem line holds the file, a field's path (cut when long) and the start of a value.
constexpr std::size_t kLongestProblem = 600;

template <class T>
void Check(const AssetResult<T>& result, std::string_view file) {
    if (result.Ok() != result.errors.empty()) {
        std::abort();
    }
    for (const std::string& problem : result.errors) {
        const bool control = std::ranges::any_of(
            problem, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; });
        if (!problem.starts_with(file) || control || problem.size() > kLongestProblem) {
            std::abort();
        }
    }
}

template <class T>
void Read(AssetResult<T> (*parse)(std::string_view, const std::string&), std::string_view text) {
    const std::string file = SARVOLI_FUZZ_ASSET;
    Check(parse(text, file), file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view asset = SARVOLI_FUZZ_ASSET;
    if (asset == "catalogue.json") {
        Read(&sarvoli::AssetLoader::ParseCatalogue, text);
    } else if (asset == "texts.json") {
        Read(&sarvoli::AssetLoader::ParseTexts, text);
    } else if (asset == "screens.json") {
        Read(&sarvoli::AssetLoader::ParseScreenTexts, text);
    } else if (asset == "level.json") {
        Read(&sarvoli::ParseLevelValues, text);
    } else if (asset == "customers.json") {
        Read(&sarvoli::ParseCustomerAssets, text);
    } else if (asset == "counter.json") {
        Read(&sarvoli::ParseCounterAssets, text);
    } else if (asset == "levels.json") {
        Read(&sarvoli::ParseLevelListAssets, text);
    } else if (asset == "remote.json") {
        Read(&sarvoli::ParseRemoteAssets, text);
    } else if (asset == "bowl.json") {
        Read(&sarvoli::ParseBowlCleanAssets, text);
    } else {
        std::abort();  // an asset file this target does not know
    }
    return 0;
}
