/*
 * Splits a byte stream into lines on a background thread and queues them for a consumer that must
 * not block. ReadUntilEnd owns the unfinished text, TakeLines moves finished lines into the queue,
 * and Next and Ended look at that queue under the same mutex.
 */
#include "app/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace sarvoli::app {
namespace {

// How long the reading thread waits for input before it checks whether it should stop.
constexpr int kPollMilliseconds = 50;

}  // namespace

LineReader::LineReader(int fileDescriptor)
    : fileDescriptor_(fileDescriptor), thread_([this] { ReadUntilEnd(); }) {}

LineReader::~LineReader() {
    // Set before the join, or the thread would loop on; it notices after at most about one poll
    // timeout when no input comes.
    stop_ = true;
    thread_.join();
}

std::optional<std::string> LineReader::Next() {
    const std::lock_guard lock(mutex_);
    if (lines_.empty()) {
        return std::nullopt;
    }
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    return line;
}

bool LineReader::Ended() {
    const std::lock_guard lock(mutex_);
    return ended_ && lines_.empty();
}

void LineReader::TakeLines(std::string& pending, bool atEnd) {
    const std::lock_guard lock(mutex_);
    // "ab\ncd" queues "ab" and leaves "cd" pending until its newline arrives in a later read.
    for (std::size_t newline = pending.find('\n'); newline != std::string::npos;
         newline = pending.find('\n')) {
        lines_.push_back(pending.substr(0, newline));
        pending.erase(0, newline + 1);
    }
    if (atEnd) {
        // A last line without a newline still counts as a line.
        if (!pending.empty()) {
            lines_.push_back(std::move(pending));
            pending.clear();
        }
        ended_ = true;
    }
}

void LineReader::ReadUntilEnd() {
    std::string pending;
    std::array<char, 4096> buffer{};
    while (!stop_) {
        pollfd waiting{fileDescriptor_, POLLIN, 0};
        const int ready = poll(&waiting, 1, kPollMilliseconds);
        if (ready == 0 || (ready < 0 && errno == EINTR)) {
            continue;
        }
        // A failed poll counts as a failed read and ends the input.
        const ssize_t count = ready > 0 ? read(fileDescriptor_, buffer.data(), buffer.size()) : -1;
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            TakeLines(pending, true);
            return;
        }
        pending.append(buffer.data(), static_cast<std::size_t>(count));
        TakeLines(pending, false);
    }
}

}  // namespace sarvoli::app
