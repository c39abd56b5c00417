/*
 * Channels are unique by id, while notifications are appended as they come, duplicates included. A
 * channel must be registered before a notification is scheduled on it.
 */
#include "platform/android/notification_schedule.h"

#include <algorithm>

namespace platform {

void NotificationSchedule::RegisterChannel(const NotificationChannel& channel) {
    // A known id is overwritten in place, so channels keep their order.
    const auto known = std::ranges::find(channels_, channel.id, &NotificationChannel::id);
    if (known == channels_.end()) {
        channels_.push_back(channel);
    } else {
        *known = channel;
    }
}

bool NotificationSchedule::Schedule(const Notification& notification, const std::string& channelId) {
    if (std::ranges::find(channels_, channelId, &NotificationChannel::id) == channels_.end()) {
        return false;
    }
    scheduled_.push_back({channelId, notification});
    return true;
}

void NotificationSchedule::ForgetShown(engine::DateTime now) {
    // At 09:00 an entry for 09:00 goes and one for 09:01 stays.
    std::erase_if(scheduled_,
                  [now](const ScheduledNotification& entry) { return entry.notification.fireTime <= now; });
}

}  // namespace platform
