/*
 * Carries a finished level's result to the analytics service. Awake publishes the instance in a
 * static pointer, ReportLevelCompleted looks it up there, and AddAnalytics fills the parameter map
 * and logs it. With no instance or no service the result is dropped silently.
 */
#include "game/services/analytics_script.h"

namespace sarvoli {

AnalyticsScript* AnalyticsScript::analyticsScript = nullptr;

void AnalyticsScript::Awake() {
    analyticsScript = this;
}

void AnalyticsScript::OnDestroy() {
    // Clears the pointer only if it is still its own: if a second instance has woken since,
    // destroying the first must not unregister it.
    if (analyticsScript == this) {
        analyticsScript = nullptr;
    }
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

void ReportLevelCompleted(int levelNum, int moneyCollected, int starsAchieved, int customerServed,
                          int customerLost) {
    if (AnalyticsScript* analytics = AnalyticsScript::analyticsScript) {
        analytics->AddAnalytics(levelNum, moneyCollected, starsAchieved, customerServed, customerLost);
    }
}

}  // namespace sarvoli
