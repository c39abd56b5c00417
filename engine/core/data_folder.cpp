/*
 * Picks the folder that holds the saved data, creates it, and tells whether it can be read and
 * written. ResolveDataFolder lets ChooseDataFolder settle on a path from the flag, the environment
 * and the account's home, and only then makes that path absolute and creates it. File system
 * failures come back as an empty path with an optional message, or as a nonempty reason. The
 * functions share no state, so the two permission checks look at the folder as it is when they are
 * called.
 */
#include "engine/core/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace engine {
namespace {

constexpr const char* kFolderName = "sarvoli";
// A password entry larger than this is not a real one.
constexpr std::size_t kLargestPasswordEntry = 1 << 20;

// An empty variable counts as unset, so SARVOLI_DATA_DIR="" falls through to the next rule.
std::optional<std::string> NonEmpty(const EnvironmentLookup& environment, std::string_view name) {
    auto value = environment(name);
    if (value && value->empty()) {
        return std::nullopt;
    }
    return value;
}

// Which folder the rules pick, before it is created; empty when none applies.
std::filesystem::path ChooseDataFolder(const std::optional<std::filesystem::path>& flagOverride,
                                       const EnvironmentLookup& environment, const HomeLookup& accountHome) {
    if (flagOverride && !flagOverride->empty()) {
        return *flagOverride;
    }
    if (auto dataDir = NonEmpty(environment, "SARVOLI_DATA_DIR")) {
        return *dataDir;
    }
    // A relative value is skipped, not resolved: XDG_DATA_HOME=data leads on to HOME, while
    // SARVOLI_DATA_DIR=data is kept and made absolute later.
    if (auto dataHome = NonEmpty(environment, "XDG_DATA_HOME");
        dataHome && std::filesystem::path(*dataHome).is_absolute()) {
        return std::filesystem::path(*dataHome) / kFolderName;
    }
    std::optional<std::string> home = NonEmpty(environment, "HOME");
    if (!home) {
        home = accountHome();
    }
    // The account lookup does not pass through NonEmpty, so its text is tested here; an empty one
    // would give the relative path .local/share/sarvoli.
    if (home && !home->empty()) {
        return std::filesystem::path(*home) / ".local" / "share" / kFolderName;
    }
    return {};
}

void SetError(std::string* error, std::string message) {
    if (error) {
        *error = std::move(message);
    }
}

}  // namespace

std::optional<std::string> PasswordDatabaseHome() {
    long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no figure, which would turn into an enormous size if cast.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    passwd entry{};
    passwd* found = nullptr;
    int failure = 0;
    // The entry's texts live in the buffer; a long one asks for a larger buffer.
    while ((failure = ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < kLargestPasswordEntry) {
        // From 1024 bytes, ten doublings reach the limit of 1 << 20. That size is still tried
        // once; if it is too small as well, ERANGE stays in `failure` and the result is nullopt.
        buffer.resize(buffer.size() * 2);
    }
    // A user without an entry is not an error to getpwuid_r: it returns 0 and leaves `found` null.
    if (failure != 0 || found == nullptr || entry.pw_dir == nullptr || entry.pw_dir[0] == '\0') {
        return std::nullopt;
    }
    return std::string(entry.pw_dir);
}

std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& flagOverride,
                                        std::string* error, const EnvironmentLookup& environment,
                                        const HomeLookup& accountHome) {
    std::filesystem::path folder = ChooseDataFolder(flagOverride, environment, accountHome);
    if (folder.empty()) {
        SetError(
            error,
            "no data folder: neither --data-dir, SARVOLI_DATA_DIR, XDG_DATA_HOME nor HOME is set, and the "
            "password database names no home folder");
        return {};
    }
    std::error_code failure;
    folder = std::filesystem::absolute(folder, failure);
    // create_directories resets `failure`, so running it after a failed absolute() would hide that
    // error.
    if (!failure) {
        std::filesystem::create_directories(folder, failure);
    }
    if (failure) {
        SetError(error, fmt::format("cannot create data folder {}: {}", folder.string(), failure.message()));
        return {};
    }
    if (!std::filesystem::is_directory(folder, failure)) {
        SetError(error, fmt::format("data folder {} exists but is not a folder", folder.string()));
        return {};
    }
    return folder;
}

std::string DataFolderReadProblem(const std::filesystem::path& folder) {
    std::error_code failure;
    // A failed open or increment sets `failure` and ends the loop, which leaves the reporting to
    // the last return.
    for (std::filesystem::directory_iterator entry(folder, failure);
         !failure && entry != std::filesystem::directory_iterator(); entry.increment(failure)) {
        std::error_code ignored;
        // is_regular_file follows links, hence the second test: a link let through would fail to
        // open under O_NOFOLLOW and be reported as unreadable. An entry whose kind cannot be told
        // is skipped.
        if (!entry->is_regular_file(ignored) || entry->is_symlink(ignored)) {
            continue;
        }
        // Opening only, without waiting: nothing is read and nothing changes.
        const int descriptor = ::open(entry->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) {
            return fmt::format("{}: {}", entry->path().string(), std::generic_category().message(errno));
        }
        ::close(descriptor);
    }
    return failure ? fmt::format("{}: {}", folder.string(), failure.message()) : std::string();
}

std::string DataFolderWriteProblem(const std::filesystem::path& folder) {
    // AT_EACCESS checks the effective user, the one file operations run as; plain access() checks
    // the real one. Making files in a folder takes both write and search permission.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return fmt::format("{}: {}", folder.string(), std::generic_category().message(errno));
    }
    return {};
}

std::filesystem::path MakeTemporaryDataFolder(std::string* error) {
    std::error_code failure;
    const std::filesystem::path base = std::filesystem::temp_directory_path(failure);
    if (failure) {
        SetError(error, fmt::format("no temporary folder: {}", failure.message()));
        return {};
    }
    // mkdtemp replaces the six X characters in place, so the string must be writable and holds the
    // new folder's path afterwards.
    std::string pattern = (base / "sarvoli-data-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        SetError(error, fmt::format("cannot create a temporary data folder in {}: {}", base.string(),
                                    std::generic_category().message(errno)));
        return {};
    }
    return pattern;
}

}  // namespace engine
