#pragma once

#include <memory>

#include "engine/core/component.h"
#include "platform/analytics/analytics_service.h"

namespace sarvoli {

class Session;

// Sends one analytics event per finished level. One instance lives in the persistent scene.
class AnalyticsScript : public engine::Component {
  public:
    // Without a service the events go nowhere.
    explicit AnalyticsScript(std::shared_ptr<platform::IAnalytics> analytics)
        : analytics_(std::move(analytics)) {}

    // The event "Level Completed" with "levelnumber", "money" (thousands), "stars", "customers" (served)
    // and "lost". The same map carries every event: each one sets all five keys again.
    void AddAnalytics(int levelNum, int moneyCollected, int starsAchieved, int customerServed,
                      int customerLost);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<platform::IAnalytics> analytics_;
    platform::AnalyticsParameters parameters_;
};

// Where a level reports its result: the session's AnalyticsScript, or nowhere while there is none.
void ReportLevelCompleted(Session& session, int levelNum, int moneyCollected, int starsAchieved,
                          int customerServed, int customerLost);

}  // namespace sarvoli
