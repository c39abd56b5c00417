#pragma once

#include <string>
#include <vector>

#include "platform/android/notification_service.h"

namespace platform {

// The registered channels and the scheduled notifications of one application, the bookkeeping that every
// notification service here shares.
class NotificationSchedule {
  public:
    void RegisterChannel(const NotificationChannel& channel);
    // False, and nothing kept, when the channel was never registered.
    bool Schedule(const Notification& notification, const std::string& channelId);
    void CancelAll() { scheduled_.clear(); }
    // Forgets the notifications due at or before `now`: they have been shown.
    void ForgetShown(engine::DateTime now);

    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }
    std::vector<ScheduledNotification>& Scheduled() { return scheduled_; }

  private:
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
};

}  // namespace platform
