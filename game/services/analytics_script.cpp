/*
 * Passes a finished level's figures to the analytics service by way of the session: the component
 * registers itself there on waking, and ReportLevelCompleted looks it up, so levels need no
 * pointer to it.
 */
#include "game/services/analytics_script.h"

#include "game/session/session.h"

namespace sarvoli {

void AnalyticsScript::Awake() {
    SessionOf(world()).analytics.Attach(this);
}

void AnalyticsScript::OnDestroy() {
    // Without this the session would keep a pointer to a destroyed component and the next report
    // would call through it.
    SessionOf(world()).analytics.Detach(this);
}

void AnalyticsScript::AddAnalytics(int levelNum, int moneyCollected, int starsAchieved, int customerServed,
                                   int customerLost) {
    parameters_["levelnumber"] = levelNum;
    parameters_["money"] = moneyCollected;
    parameters_["stars"] = starsAchieved;
    parameters_["customers"] = customerServed;
    parameters_["lost"] = customerLost;
    if (analytics_) {
        analytics_->LogEvent("Level Completed", parameters_);
    }
}

void ReportLevelCompleted(Session& session, int levelNum, int moneyCollected, int starsAchieved,
                          int customerServed, int customerLost) {
    if (AnalyticsScript* analytics = session.analytics.Get()) {
        analytics->AddAnalytics(levelNum, moneyCollected, starsAchieved, customerServed, customerLost);
    }
}

}  // namespace sarvoli
