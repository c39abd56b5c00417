#pragma once

#include <fmt/format.h>

#include <string_view>
#include <utility>

// Developer log. Every line goes to one sink: the default sink prints "[warning] text" lines to stderr,
// tests install a LogCapture. The engine runs on one thread, so the sink and the debug flag are plain
// process-wide settings without locks.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

// "debug", "info", "warning" or "error".
std::string_view LevelName(Level level);

class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(Level level, std::string_view message) = 0;
};

// Installs `sink` as the only sink; nullptr restores the default stderr sink. The caller keeps ownership
// and must uninstall the sink before destroying it.
void SetSink(LogSink* sink);
// The installed sink, or nullptr while the default sink is in use.
LogSink* CurrentSink();

// Debug lines are dropped unless debug mode is on (the --debug flag or a debug build turn it on).
void SetDebugMode(bool enabled);
bool DebugMode();

void Write(Level level, std::string_view message);

template <typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (DebugMode()) {
        Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
}

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
