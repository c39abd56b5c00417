#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "platform/android/notification_schedule.h"
#include "platform/android/notification_service.h"

namespace platform {

// The desktop's notification service: the scheduled notifications, which Android would keep in its own
// store, are kept in "notifications.json" of the data folder, replaced atomically at every change, so a
// reminder scheduled by one run is still there for the next and for `sarvoli --notifications`. Channels
// are registered anew by every run and kept in memory. The desktop shows nothing: a notification whose
// time has come counts as shown and leaves the schedule at the next change.
class DesktopNotifications : public INotificationService {
  public:
    static constexpr const char* kFileName = "notifications.json";

    // Reads what the folder's file holds; an unreadable file is logged and replaced at the next change.
    DesktopNotifications(std::filesystem::path dataFolder, const engine::IClock& clock);

    void RegisterChannel(const NotificationChannel& channel) override;
    bool Schedule(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override;

    const NotificationSchedule& Contents() const { return schedule_; }

    // The notifications scheduled in `dataFolder`: none when there is no file yet, nothing with the reason
    // in `error` when the file cannot be read.
    static std::optional<std::vector<ScheduledNotification>> Read(const std::filesystem::path& dataFolder,
                                                                  std::string& error);

  private:
    void Write() const;

    std::filesystem::path file_;
    const engine::IClock& clock_;
    NotificationSchedule schedule_;
};

}  // namespace platform
