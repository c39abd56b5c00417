#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace sarvoli::app {

// Reads lines from a file descriptor (standard input by default) on a thread of its own and hands them
// to the main loop, so a windowed run keeps drawing while it waits for the next automation command. The
// thread polls, so destroying the reader stops it even while the input stays open.
class LineReader {
  public:
    explicit LineReader(int fileDescriptor = 0);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next whole line (without its newline), if one has arrived.
    std::optional<std::string> Next();
    // True once the input has ended and every line has been taken.
    bool Ended();

  private:
    void ReadUntilEnd();
    void TakeLines(std::string& pending, bool atEnd);

    int fileDescriptor_;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::deque<std::string> lines_;
    bool ended_ = false;
    std::thread thread_;
};

}  // namespace sarvoli::app
