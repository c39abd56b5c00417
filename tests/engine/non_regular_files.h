#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace engine::testkit {

// A named pipe at `path`: opening it for reading blocks until a writer comes, so a reader that does not
// look before it opens hangs on it.
inline void MakeNamedPipe(const std::filesystem::path& path) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

// Ends the test program with SIGALRM when it is still running after `seconds`, so that a read that hangs
// fails its test instead of stalling the whole run.
class HangGuard {
  public:
    explicit HangGuard(unsigned seconds = 20) { ::alarm(seconds); }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

}  // namespace engine::testkit
