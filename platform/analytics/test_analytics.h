/*
 * LogEvent appends a copy of each event in call order, and Events returns the live list by
 * reference, so a later LogEvent can invalidate references to its elements.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/analytics_service.h"

namespace platform {

// Keeps every event in memory for tests to read.
class TestAnalytics : public IAnalytics {
  public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
    };

    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        // The name is copied because the view may not outlive the call.
        events_.push_back({std::string(name), parameters});
    }

    const std::vector<Event>& Events() const { return events_; }

  private:
    std::vector<Event> events_;
};

}  // namespace platform
