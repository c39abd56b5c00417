/*
 * Keeps log lines in memory by standing in as the process-wide sink from construction to
 * destruction, so that tests can search and count what was logged.
 */
#include "engine/core/log_capture.h"

#include <algorithm>

namespace engine {

// The current sink must be read before SetSink replaces it, or the destructor would reinstall this
// capture itself.
LogCapture::LogCapture() : previous_(log::CurrentSink()) {
    log::SetSink(this);
}

LogCapture::~LogCapture() {
    log::SetSink(previous_);
}

void LogCapture::Write(log::Level level, std::string_view message) {
    lines_.push_back({level, std::string(message)});
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::ranges::any_of(
        lines_, [&](const Line& line) { return line.text.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(log::Level level, std::string_view fragment) const {
    return std::ranges::any_of(lines_, [&](const Line& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(log::Level level) const {
    return static_cast<int>(std::ranges::count(lines_, level, &Line::level));
}

}  // namespace engine
