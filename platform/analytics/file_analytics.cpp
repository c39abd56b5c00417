#include "platform/analytics/file_analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

void FileAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    const nlohmann::json event = {{"event", name}, {"parameters", parameters}};
    errno = 0;
    const std::string problem =
        AppendLine(file_, event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    if (!problem.empty() && !toldFailure_) {
        engine::log::Warning("Analytics events are not kept in {}: {}", file_.string(), problem);
        toldFailure_ = true;
    }
}

}  // namespace platform
