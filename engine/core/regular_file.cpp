/*
 * Reads a whole file into a string, but only if it is a regular file within a size limit.
 * ReadRegularFile wraps ReadChecked, which tests the path, opens it, tests the open descriptor and
 * hands it to ReadToEnd. A failing step leaves its explanation in a shared reason string, to which
 * ReadRegularFile adds the path.
 */
#include "engine/core/regular_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

std::string_view KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a named pipe";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    return "a special file";
}

// Empty when `status` describes a regular file of at most `maxBytes`, else why not.
std::string Refusal(const struct stat& status, std::uintmax_t maxBytes) {
    if (!S_ISREG(status.st_mode)) {
        return fmt::format("not a regular file but {}", KindOf(status.st_mode));
    }
    // A size equal to the limit passes. The cast makes both sides unsigned and equally wide for
    // the comparison.
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        return fmt::format("it is {} bytes, more than the limit of {}", status.st_size, maxBytes);
    }
    return {};
}

// Reads the opened regular file to its end; nullopt with the reason in `reason`.
std::optional<std::string> ReadToEnd(int fd, std::uintmax_t maxBytes, std::string& reason) {
    std::string content;
    char buffer[64 * 1024];
    while (true) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            // A signal interrupted the read before any data arrived, so it is simply tried again.
            if (errno == EINTR) {
                continue;
            }
            reason = Reason(errno);
            return std::nullopt;
        }
        if (count == 0) {
            return content;
        }
        // A read may return less than the buffer holds, so only the bytes counted are appended; a
        // count of zero is what marks the end.
        content.append(buffer, static_cast<std::size_t>(count));
        // Checked after each chunk, because the size seen earlier says nothing about bytes added
        // since. The string can exceed the limit by at most one 64 KiB buffer before the read is
        // given up.
        if (content.size() > maxBytes) {
            reason = fmt::format("it grew past the limit of {} bytes", maxBytes);
            return std::nullopt;
        }
    }
}

// The file's content once it has proved to be a regular file of at most `maxBytes`, before and after the
// open; nullopt with the reason in `reason`.
std::optional<std::string> ReadChecked(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                       std::string& reason) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        reason = Reason(errno);
        return std::nullopt;
    }
    if (reason = Refusal(status, maxBytes); !reason.empty()) {
        return std::nullopt;
    }
    // O_NONBLOCK keeps the open from waiting if the path has become a named pipe, O_NOCTTY keeps a
    // terminal from becoming the controlling one, and O_CLOEXEC keeps the descriptor out of
    // programs started later.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = Reason(errno);
        return std::nullopt;
    }
    std::optional<std::string> content;
    // fstat looks at the opened file itself, so renaming the path can no longer change the answer.
    // Failures from here on fall through to the close, with errno already turned into text.
    if (::fstat(fd, &status) != 0) {
        reason = Reason(errno);
    } else if (reason = Refusal(status, maxBytes); reason.empty()) {
        content = ReadToEnd(fd, maxBytes, reason);
    }
    ::close(fd);
    return content;
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::string* error,
                                           std::uintmax_t maxBytes) {
    std::string reason;
    std::optional<std::string> content = ReadChecked(file, maxBytes, reason);
    // `error` is written only on failure; on success the caller's string keeps its old value.
    if (!content && error) {
        *error = fmt::format("cannot read {}: {}", file.string(), reason);
    }
    return content;
}

}  // namespace engine
