#include "platform/analytics/file_analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"

namespace platform {
namespace {

// Appends `line` with one write, so lines of two events never interleave. Only a regular file is
// written: the open neither follows a symbolic link nor waits on a named pipe. Empty when it worked,
// else the reason.
std::string AppendLine(const std::filesystem::path& file, const std::string& line) {
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        return std::strerror(errno);
    }
    std::string problem;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = "not a regular file";
    } else if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        problem = errno != 0 ? std::strerror(errno) : "short write";
    }
    ::close(fd);
    return problem;
}

}  // namespace

std::string FileAnalytics::MakeRoomFor(std::size_t lineBytes) const {
    struct stat info {};
    // Only a regular file of our own is moved; anything else is left for the append to refuse.
    if (::lstat(file_.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0 ||
        static_cast<std::uintmax_t>(info.st_size) + lineBytes <= kMaxBytes) {
        return {};
    }
    return ::rename(file_.c_str(), oldFile_.c_str()) == 0 ? std::string() : std::strerror(errno);
}

void FileAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    const nlohmann::json event = {{"event", name}, {"parameters", parameters}};
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string problem = MakeRoomFor(line.size());
    if (problem.empty()) {
        errno = 0;
        problem = AppendLine(file_, line);
    }
    if (!problem.empty() && !toldFailure_) {
        engine::log::Warning("Analytics events are not kept in {}: {}", file_.string(), problem);
        toldFailure_ = true;
    }
}

}  // namespace platform
