#pragma once

#include <filesystem>
#include <string_view>

#include "platform/analytics/analytics_service.h"

namespace platform {

// The desktop's analytics: every event becomes one JSON line appended to "analytics.jsonl" of the data
// folder, {"event": name, "parameters": {...}}, so a tester can follow what a real service would receive.
// A line that cannot be written is logged once and the game goes on; analytics never stops play.
class FileAnalytics : public IAnalytics {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit FileAnalytics(const std::filesystem::path& dataFolder) : file_(dataFolder / kFileName) {}

    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

    const std::filesystem::path& File() const { return file_; }

  private:
    std::filesystem::path file_;
    bool toldFailure_ = false;
};

}  // namespace platform
