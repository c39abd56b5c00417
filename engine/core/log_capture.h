#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace engine {

// Collects log lines instead of printing them, for tests. Installs itself as the log sink for its lifetime
// and puts the previous sink back when destroyed, so captures nest.
class LogCapture : public log::LogSink {
  public:
    struct Line {
        log::Level level;
        std::string text;
    };

    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(log::Level level, std::string_view message) override;

    const std::vector<Line>& Lines() const { return lines_; }
    // True when any captured line contains `fragment`.
    bool Contains(std::string_view fragment) const;
    // True when a line of `level` contains `fragment`.
    bool Contains(log::Level level, std::string_view fragment) const;
    int Count(log::Level level) const;
    void Clear() { lines_.clear(); }

  private:
    log::LogSink* previous_;
    std::vector<Line> lines_;
};

}  // namespace engine
