/*
 * Open starts a child process and remembers its id, and ReapFinished drops the ones that have
 * ended, before each start and at destruction. It never blocks, so an opener still running at
 * destruction is left running.
 */
#include "platform/android/desktop_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

extern char** environ;

namespace platform {

DesktopOpener::~DesktopOpener() {
    ReapFinished();
}

bool DesktopOpener::Open(const std::string& url) {
    ReapFinished();
    std::string program = "xdg-open";
    std::string argument = url;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    // posix_spawnp returns the error number itself, so errno is not read.
    if (failure != 0) {
        engine::log::Warning("cannot start xdg-open: {}", std::strerror(failure));
        return false;
    }
    running_.push_back(child);
    return true;
}

void DesktopOpener::ReapFinished() {
    std::erase_if(running_, [](pid_t child) {
        int status = 0;
        const pid_t reaped = waitpid(child, &status, WNOHANG);
        // waitpid returns 0 for a child still running, which stays listed.
        return reaped == child || (reaped < 0 && errno == ECHILD);
    });
}

}  // namespace platform
