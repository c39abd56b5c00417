#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/analytics/analytics_service.h"

namespace platform {

// The desktop's analytics: every event becomes one JSON line appended to "analytics.jsonl" of the data
// folder, {"event": name, "parameters": {...}}, so a tester can follow what a real service would receive.
// A line that cannot be written is logged once and the game goes on; analytics never stops play. The file
// stays bounded: a line that would take it past kMaxBytes first moves it to "analytics.1.jsonl", replacing
// the one kept there before.
class FileAnalytics : public IAnalytics {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kOldFileName = "analytics.1.jsonl";
    static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;

    explicit FileAnalytics(const std::filesystem::path& dataFolder)
        : file_(dataFolder / kFileName), oldFile_(dataFolder / kOldFileName) {}

    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

    const std::filesystem::path& File() const { return file_; }

  private:
    // Moves a full file aside so that `lineBytes` more keep it within kMaxBytes; empty when done or not
    // needed, else the reason.
    std::string MakeRoomFor(std::size_t lineBytes) const;

    std::filesystem::path file_;
    std::filesystem::path oldFile_;
    bool toldFailure_ = false;
};

}  // namespace platform
