/*
 * Stores saved games and achievements as JSON files under one folder and reads them again on each
 * call, so changes by another install sharing the folder are seen without any cache to refresh. A
 * save goes in through AddVersion, which picks an unused id and writes a new file beside the
 * others; choosing between versions and removing old ones is left to the caller. Versions and
 * ReadData come back through the same file check, so they agree on what is readable. Names are
 * checked before they become paths, and RemoveInterruptedWrites must run while this process has no
 * write under way.
 */
#include "platform/playgames/games_account.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/atomic_file.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/core/regular_file.h"

namespace platform {

namespace {

// Both builds file names and recognises them; changing it would hide the versions already stored.
constexpr std::string_view kVersionExtension = ".version";
constexpr std::size_t kMaxNameLength = 100;
// Limit for the account and achievement files; version files have their own, larger one.
constexpr std::uintmax_t kMaxSmallFileBytes = 64 * 1024;

// JSON strings cannot carry arbitrary bytes, so the data is stored as two digits per byte, high
// half first: 0x0a, 0xff becomes "0aff". The text is twice the size of the data, and it is the
// file's size that is held against kMaxVersionBytes on reading.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0xf]);
    }
    return text;
}

// Accepts only the lower-case digits that Hex writes; -1 marks anything else.
int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    return -1;
}

// All or nothing: an odd length or one bad digit rejects the whole text, so a damaged save is
// never returned in part. "3f" gives 3 * 16 + 15 = 63, and an empty text gives an empty vector,
// which is a valid result.
std::optional<std::vector<std::uint8_t>> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t k = 0; k < text.size(); k += 2) {
        const int high = HexDigit(text[k]);
        const int low = HexDigit(text[k + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

// Logs the reason itself, so callers just skip the file. Success means valid JSON of whatever
// kind, so callers still test for an object; those whose file may rightly be absent test for
// existence first to avoid a warning.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    std::string error;
    const std::optional<std::string> text = engine::ReadRegularFile(file, &error, maxBytes);
    if (!text) {
        engine::log::Warning("Games account: {}", error);
        return std::nullopt;
    }
    engine::JsonReadResult read = engine::ReadJson(*text);
    if (!read.Ok()) {
        engine::log::Warning("Games account: {} is not JSON ({})", file.string(), read.problem.reason);
        return std::nullopt;
    }
    return std::move(read.document);
}

bool WriteJsonFile(const std::filesystem::path& file, const nlohmann::json& document, std::string& error) {
    // This also makes the folder of a game saved for the first time. A failure here can be ignored
    // because the write that follows then fails and reports it.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const engine::WriteResult written = engine::WriteFileAtomically(file, document.dump(2));
    // Assigned on success as well, so callers must go by the returned bool and not by the text.
    error = written.error;
    return written.ok;
}

// Whether the process that wrote a temporary file has gone: this one's own files were left by an earlier
// program of the same id, as no write of this one is under way while the account is tidied.
bool WriterGone(long writer) {
    if (writer == static_cast<long>(::getpid())) {
        return true;
    }
    // Signal 0 delivers nothing and only tests whether the process exists. Ids of 0 and below are
    // caught first because kill would take them as process groups. Only ESRCH means gone: EPERM
    // comes from a live process of another user, whose file must stay.
    return writer <= 0 || (::kill(static_cast<pid_t>(writer), 0) != 0 && errno == ESRCH);
}

// A field of the wrong type reads the same as a missing one, as empty text.
std::string StringField(const nlohmann::json& document, const char* key) {
    const auto found = document.find(key);
    return found != document.end() && found->is_string() ? found->get<std::string>() : std::string{};
}

}  // namespace

// Despite being const, this creates the account file when there is none. A file that exists but is
// damaged or has no name is left as it is, and the default name is returned without being written.
std::string GamesAccount::Name() const {
    const std::filesystem::path file = folder_ / "account.json";
    std::error_code missing;
    if (std::filesystem::exists(file, missing)) {
        if (const std::optional<nlohmann::json> account = ReadJsonFile(file, kMaxSmallFileBytes);
            account && account->is_object()) {
            if (std::string name = StringField(*account, "name"); !name.empty()) {
                return name;
            }
        }
        return std::string(kDefaultName);
    }
    std::string error;
    if (!WriteJsonFile(file, {{"name", kDefaultName}}, error)) {
        engine::log::Warning("Games account: the account could not be made: {}", error);
    }
    return std::string(kDefaultName);
}

// Used for saved-game names and version ids alike. Without a dot or a separator, neither ".." nor
// a subfolder can be formed, and the explicit ranges do not depend on the locale as isalnum does.
bool GamesAccount::ValidName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxNameLength && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

// Does no checking of its own: both parts must have passed ValidName or come from NewVersionId.
std::filesystem::path GamesAccount::VersionFile(const std::string& name, const std::string& version) const {
    return SavesFolder(name) / (version + std::string(kVersionExtension));
}

// The suffix test has to come first, as it guarantees that the subtraction cannot wrap. A bare
// ".version" leaves an empty name and is refused.
bool GamesAccount::IsVersionFileName(std::string_view fileName) {
    return fileName.ends_with(kVersionExtension) &&
           ValidName(fileName.substr(0, fileName.size() - kVersionExtension.size()));
}

std::vector<std::string> GamesAccount::SavedGameFolders() const {
    std::vector<std::string> names;
    std::error_code error;
    // With an error code, a missing saves folder gives an empty range instead of an exception, so
    // a new account simply has no games.
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "saves", error)) {
        const std::string name = entry.path().filename().string();
        if (ValidName(name) && entry.is_directory(error)) {
            names.push_back(name);
        }
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> GamesAccount::SavedGameNames() const {
    std::vector<std::string> names = SavedGameFolders();
    // Reads and decodes the version files of each game to decide, so this costs far more than
    // listing folders.
    std::erase_if(names, [this](const std::string& name) { return Versions(name).empty(); });
    return names;
}

// Playtime and data are required, while a description or date that is missing reads as empty.
// metadata.name is not filled in, since the file does not hold it; Versions adds it.
std::optional<GamesAccount::ReadVersion> GamesAccount::ReadVersionFile(
    const std::filesystem::path& file) const {
    const std::optional<nlohmann::json> document = ReadJsonFile(file, kMaxVersionBytes);
    if (!document || !document->is_object()) {
        return std::nullopt;
    }
    const auto played = document->find("playedSeconds");
    const auto data = document->find("data");
    if (played == document->end() || !played->is_number() || data == document->end() || !data->is_string()) {
        engine::log::Warning("Games account: {} is not a saved-game version", file.string());
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> bytes = FromHex(data->get_ref<const std::string&>());
    const double seconds = played->get<double>();
    // Written as a negated comparison so that a NaN would be refused along with negative times.
    if (!bytes || !(seconds >= 0)) {
        engine::log::Warning("Games account: {} is damaged", file.string());
        return std::nullopt;
    }
    ReadVersion version;
    // The id lives only in the file name. Ids hold no dot, so the stem gives back exactly what
    // VersionFile was given.
    version.metadata.version = file.stem().string();
    version.metadata.playedSeconds = seconds;
    version.metadata.description = StringField(*document, "description");
    version.metadata.lastModified = StringField(*document, "lastModified");
    version.bytes = std::move(*bytes);
    return version;
}

std::vector<SavedGameMetadata> GamesAccount::Versions(const std::string& name) const {
    std::vector<SavedGameMetadata> versions;
    if (!ValidName(name)) {
        return versions;
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(SavesFolder(name), error)) {
        // The atomic writer's temporary files (".<name>.<pid>.<n>.tmp") are left by a write that was cut.
        if (!IsVersionFileName(entry.path().filename().string())) {
            continue;
        }
        if (std::optional<ReadVersion> version = ReadVersionFile(entry.path())) {
            version->metadata.name = name;
            // The bytes were decoded just to prove the version readable and are dropped here;
            // ReadData reads the file again when they are wanted.
            versions.push_back(std::move(version->metadata));
        }
    }
    std::ranges::sort(versions, {}, &SavedGameMetadata::version);
    return versions;
}

// The version id normally comes from earlier metadata, and its file may have been removed since,
// in which case the result is empty.
std::optional<std::vector<std::uint8_t>> GamesAccount::ReadData(const std::string& name,
                                                                const std::string& version) const {
    if (!ValidName(name) || !ValidName(version)) {
        return std::nullopt;
    }
    std::optional<ReadVersion> read = ReadVersionFile(VersionFile(name, version));
    if (!read) {
        return std::nullopt;
    }
    return std::move(read->bytes);
}

std::string GamesAccount::NewVersionId(const std::string& name, engine::DateTime now) const {
    // Two installs may write at the same moment (the process id keeps them apart), and two services of one
    // process too (the counter does); a name already taken is never reused, so no version is overwritten.
    static std::atomic<long long> written{0};
    std::string version;
    std::error_code error;
    do {
        // For ticks 5000 in process 4321 the first id is "5000-4321-1", and if that file exists
        // the next try is "5000-4321-2". Digits and hyphens satisfy ValidName, which the id must
        // pass when it is read back.
        version =
            std::to_string(now.Ticks()) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++written);
    } while (std::filesystem::exists(VersionFile(name, version), error));
    return version;
}

// Leaves existing versions alone: the caller removes the replaced one after this succeeds, using
// the id in the returned metadata to tell them apart.
std::optional<SavedGameMetadata> GamesAccount::AddVersion(const std::string& name,
                                                          const SavedGameUpdate& update,
                                                          const std::vector<std::uint8_t>& bytes,
                                                          engine::DateTime now, std::string& error) {
    if (!ValidName(name)) {
        error = "not a saved-game name: " + name;
        return std::nullopt;
    }
    // A negative playtime is stored as 0, because ReadVersionFile would refuse the file otherwise.
    // The same `now` serves the id and the date.
    SavedGameMetadata metadata{name, NewVersionId(name, now), std::max(0.0, update.playedSeconds),
                               update.description, now.ToIsoString()};
    const nlohmann::json document = {{"playedSeconds", metadata.playedSeconds},
                                     {"description", metadata.description},
                                     {"lastModified", metadata.lastModified},
                                     {"data", Hex(bytes)}};
    if (!WriteJsonFile(VersionFile(name, metadata.version), document, error)) {
        return std::nullopt;
    }
    return metadata;
}

bool GamesAccount::RemoveVersion(const std::string& name, const std::string& version) {
    if (!ValidName(name) || !ValidName(version)) {
        return false;
    }
    std::error_code error;
    // A file that is already gone is no error: the result is false and nothing is logged, as when
    // another install removed it first.
    const bool removed = std::filesystem::remove(VersionFile(name, version), error);
    if (error) {
        engine::log::Warning("Games account: version {} of {} could not be removed: {}", version, name,
                             error.message());
    }
    return removed;
}

std::size_t GamesAccount::RemoveInterruptedWrites() {
    std::size_t removed = 0;
    std::error_code error;
    // Goes through the folders and not SavedGameNames, because a game whose very first write was
    // cut has a temporary file but no version, and would be missed.
    for (const std::string& name : SavedGameFolders()) {
        for (const auto& entry : std::filesystem::directory_iterator(SavesFolder(name), error)) {
            const std::optional<engine::TemporaryName> temporary =
                engine::ParseTemporaryName(entry.path().filename().string());
            std::error_code notFile;
            if (!temporary || !IsVersionFileName(temporary->target) || !WriterGone(temporary->writer) ||
                !entry.is_regular_file(notFile)) {
                continue;
            }
            std::error_code failed;
            // False without an error means that the file vanished in the meantime, so it is
            // neither counted nor reported.
            if (std::filesystem::remove(entry.path(), failed)) {
                ++removed;
            } else if (failed) {
                engine::log::Warning("Games account: {} could not be removed: {}", entry.path().string(),
                                     failed.message());
            }
        }
    }
    if (removed > 0) {
        engine::log::Info("Games account: {} interrupted write(s) removed", removed);
    }
    return removed;
}

// Removes the whole folder, unreadable versions and temporary files included. The name check
// matters most here: an empty name would make SavesFolder point at the folder of all saves. A game
// that does not exist counts as deleted.
bool GamesAccount::DeleteSavedGame(const std::string& name) {
    if (!ValidName(name)) {
        return false;
    }
    std::error_code error;
    std::filesystem::remove_all(SavesFolder(name), error);
    if (error) {
        engine::log::Warning("Games account: {} could not be deleted: {}", name, error.message());
    }
    return !error;
}

std::vector<AchievementState> GamesAccount::ReadAchievements() const {
    std::vector<AchievementState> achievements;
    const std::filesystem::path file = folder_ / "achievements.json";
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        return achievements;
    }
    const std::optional<nlohmann::json> record = ReadJsonFile(file, kMaxSmallFileBytes);
    if (!record || !record->is_object()) {
        return achievements;
    }
    for (const auto& [id, entry] : record->items()) {
        // An entry that is not an object is given its own end iterator, so the next test skips it;
        // one bad entry does not cost the others.
        const auto percent = entry.is_object() ? entry.find("percent") : entry.end();
        if (percent == entry.end() || !percent->is_number()) {
            continue;
        }
        const auto unlocked = entry.find("unlocked");
        // The percentage is brought into range, so 250 reads as 100. The unlocked flag is taken as
        // stored and not derived from the percentage.
        achievements.push_back({id, std::clamp(percent->get<double>(), 0.0, 100.0),
                                unlocked != entry.end() && unlocked->is_boolean() && unlocked->get<bool>()});
    }
    return achievements;
}

// Replaces the whole record, so the list must be complete: an id left out is lost. Callers read,
// change and write back, as ReportProgress does. If an id occurs twice, the later entry wins.
bool GamesAccount::WriteAchievements(const std::vector<AchievementState>& achievements, std::string& error) {
    nlohmann::json record = nlohmann::json::object();
    for (const AchievementState& achievement : achievements) {
        record[achievement.id] = {{"percent", achievement.percent}, {"unlocked", achievement.unlocked}};
    }
    return WriteJsonFile(folder_ / "achievements.json", record, error);
}

}  // namespace platform
