#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace platform {

// A channel groups the notifications of one purpose; the player sees its name and description in the
// system settings and can silence it there. A notification posted to a channel never registered is
// dropped, as Android drops it.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // Android's default importance
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;

    bool operator==(const NotificationChannel&) const = default;
};

// One local notification; the icons are the service's defaults.
struct Notification {
    std::string title;
    std::string text;
    engine::DateTime fireTime;  // local time

    bool operator==(const Notification&) const = default;
};

struct ScheduledNotification {
    std::string channelId;
    Notification notification;

    bool operator==(const ScheduledNotification&) const = default;
};

// The system's notification service as the game uses it: register a channel, schedule a notification on
// it, cancel everything the application has scheduled or displayed.
class INotificationService {
  public:
    virtual ~INotificationService() = default;

    // Registering a channel again replaces its description.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // False when the channel was never registered: nothing is scheduled then.
    virtual bool Schedule(const Notification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace platform
