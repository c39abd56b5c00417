/*
 * Screens and routes addresses leaving the game, and looks up package names in a text file.
 * OpenURL refuses what Opens rejects and records the rest before choosing a route: market
 * addresses stop at the record, https ones go on to the opener if one is set. HasLaunchIntent
 * rereads its file on every call, so an edit counts from the next query.
 */
#include "platform/android/android_platform.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/core/world.h"

namespace platform {
namespace {

// A list of package names is small; anything larger is not one.
constexpr std::uintmax_t kInstalledAppsLimitBytes = 1024 * 1024;

// Whether `url` starts with `prefix` (lower case), in any case, and has more after it.
bool StartsWith(std::string_view url, std::string_view prefix) {
    // The length test comes first because std::equal is given no end for `url` and would read past
    // a shorter one.
    return url.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), url.begin(),
                      [](char b, char a) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Spaces and control characters never belong in an address; refusing them keeps the log and the
// opener's argument plain.
bool HasOnlyVisibleCharacters(std::string_view url) {
    return std::all_of(url.begin(), url.end(), [](char each) {
        const auto byte = static_cast<unsigned char>(each);
        // Compared as unsigned, bytes from 0x80 up pass, so UTF-8 text is accepted.
        return byte > 0x20 && byte != 0x7f;
    });
}

// Trims both ends, so a CRLF file's '\r' and any indentation don't spoil the match.
std::string_view WithoutLineEnd(std::string_view line) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) {
        line.remove_suffix(1);
    }
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) {
        line.remove_prefix(1);
    }
    return line;
}

}  // namespace

AndroidPlatform::AndroidPlatform(engine::World& world)
    : dataFolder_(world.application().PersistentDataPath()) {}

bool AndroidPlatform::Opens(std::string_view url) {
    return HasOnlyVisibleCharacters(url) && (StartsWith(url, "https://") || StartsWith(url, "market:"));
}

bool AndroidPlatform::OpenURL(const std::string& url) {
    if (!Opens(url)) {
        engine::log::Warning("Refused to open {:?}: only https and market addresses are opened", url);
        return false;
    }
    // Recorded before the opener runs, so an address stays listed even when the opener fails and
    // this returns false.
    opened_.push_back(url);
    if (StartsWith(url, "market:")) {
        engine::log::Info("Opened {} (recorded only: the desktop has no store)", url);
    } else if (!opener_) {
        engine::log::Info("Opened {} (recorded only: this run has no desktop opener)", url);
    } else if (opener_->Open(url)) {
        engine::log::Info("Opened {} with the desktop opener", url);
    } else {
        engine::log::Warning("Opened {}, but the desktop opener could not be started", url);
        return false;
    }
    return true;
}

bool AndroidPlatform::HasLaunchIntent(std::string_view packageName) const {
    const std::filesystem::path file = dataFolder_ / kInstalledAppsFile;
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        return false;
    }
    std::string error;
    const std::optional<std::string> text = engine::ReadRegularFile(file, &error, kInstalledAppsLimitBytes);
    if (!text) {
        throw std::runtime_error(error);
    }
    std::string_view rest = *text;
    while (!rest.empty()) {
        // Without a final newline find gives npos, which the minimum turns into the end of the
        // text.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        // An empty name would otherwise match a blank line.
        if (!packageName.empty() && WithoutLineEnd(rest.substr(0, end)) == packageName) {
            return true;
        }
        // Skips the newline too; for a last line "ab", end + 1 is 3 and is capped at 2.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

}  // namespace platform
