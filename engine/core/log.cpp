/*
 * Sends each message to one destination, the installed sink or else stderr, after dropping debug
 * messages while debug mode is off. The sink and the mode are shared state read on every Write, so
 * a change applies from the next message.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine::log {
namespace {

LogSink* installedSink = nullptr;
bool debugMode = false;

void WriteToStderr(Level level, std::string_view message) {
    fmt::print(stderr, "[{}] {}\n", LevelName(level), message);
}

}  // namespace

std::string_view LevelName(Level level) {
    switch (level) {
        case Level::Debug:
            return "debug";
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "unknown";
}

// The pointer is kept without ownership, so the sink must stay alive while installed; passing null
// returns output to stderr.
void SetSink(LogSink* sink) {
    installedSink = sink;
}

LogSink* CurrentSink() {
    return installedSink;
}

void SetDebugMode(bool enabled) {
    debugMode = enabled;
}

bool DebugMode() {
    return debugMode;
}

void Write(Level level, std::string_view message) {
    if (level == Level::Debug && !debugMode) {
        return;
    }
    if (installedSink) {
        installedSink->Write(level, message);
    } else {
        WriteToStderr(level, message);
    }
}

}  // namespace engine::log
