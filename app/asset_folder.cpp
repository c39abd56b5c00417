/*
 * Works out where the data files, the drawn art and the running program are on disk. The
 * executable's path is the starting point: the asset search builds its candidate places from it,
 * and the art search uses both that path and the asset folder already found. The searches report
 * failure by an empty path.
 */
#include "app/asset_folder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <system_error>
#include <vector>

namespace sarvoli::app {
namespace {

namespace fs = std::filesystem;

// Every asset folder holds the catalogue; a folder without it is someone else's "assets". Whether the
// catalogue can be read is the asset reader's to say, naming the file.
constexpr const char* kMarkerFile = "catalogue.json";

bool HoldsAssets(const fs::path& folder) {
    std::error_code ignored;
    // symlink_status does not follow the link, so a catalogue that is a dangling link still marks
    // the folder.
    return fs::is_directory(folder, ignored) && fs::exists(fs::symlink_status(folder / kMarkerFile, ignored));
}

std::vector<fs::path> PlacesToLook(const std::optional<fs::path>& given, const fs::path& executable) {
    if (given) {
        return {*given};
    }
    const fs::path beside = executable.parent_path();
    // For /opt/bin/game the second place is /opt/share/games/sarvoli/assets; the ".." is removed
    // from the text alone, without asking the disk.
    return {beside / "assets", (beside / ".." / "share" / "games" / "sarvoli" / "assets").lexically_normal()};
}

}  // namespace

fs::path FindAssetFolder(const std::optional<fs::path>& given, const fs::path& executable,
                         std::string& error) {
    const std::vector<fs::path> places = PlacesToLook(given, executable);
    for (const fs::path& place : places) {
        if (HoldsAssets(place)) {
            return place;
        }
    }
    std::vector<std::string> looked;
    for (const fs::path& place : places) {
        looked.push_back(place.string());
    }
    error =
        fmt::format("no asset folder with {} found; looked in {}", kMarkerFile, fmt::join(looked, " and "));
    return {};
}

fs::path FindArtFolder(const fs::path& assetFolder, const fs::path& executable) {
    for (const fs::path& place : {executable.parent_path() / "art", assetFolder.parent_path() / "art"}) {
        std::error_code ignored;
        if (fs::is_directory(place / "1x", ignored)) {
            return place;
        }
    }
    return {};
}

fs::path RunningExecutable(const fs::path& fallback) {
    std::error_code failed;
    fs::path own = fs::read_symlink("/proc/self/exe", failed);
    if (failed || own.empty()) {
        // A relative fallback is resolved against the current folder, so call this before changing
        // it.
        return fs::absolute(fallback, failed);
    }
    return own;
}

}  // namespace sarvoli::app
