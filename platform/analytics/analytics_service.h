#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

// An event's named parameters; every parameter the game sends is a whole number.
using AnalyticsParameters = std::map<std::string, int>;

// The analytics service as the game uses it: custom events with named parameters, sent and forgotten.
class IAnalytics {
  public:
    virtual ~IAnalytics() = default;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace platform
