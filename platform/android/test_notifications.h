#pragma once

#include <string>
#include <vector>

#include "platform/android/notification_schedule.h"
#include "platform/android/notification_service.h"

namespace platform {

// A notification service that keeps everything in memory for tests to read; nothing is ever shown, so
// every notification stays scheduled until cancelled.
class TestNotifications : public INotificationService {
  public:
    void RegisterChannel(const NotificationChannel& channel) override { schedule_.RegisterChannel(channel); }
    bool Schedule(const Notification& notification, const std::string& channelId) override {
        return schedule_.Schedule(notification, channelId);
    }
    void CancelAll() override { schedule_.CancelAll(); }

    const std::vector<NotificationChannel>& Channels() const { return schedule_.Channels(); }
    const std::vector<ScheduledNotification>& Scheduled() const { return schedule_.Scheduled(); }

  private:
    NotificationSchedule schedule_;
};

}  // namespace platform
