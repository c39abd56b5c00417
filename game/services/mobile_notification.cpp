/*
 * Prepares one notification in the constructor and reuses it, so SetNotif changes just the fire
 * time before each scheduling.
 */
#include "game/services/mobile_notification.h"

#include <algorithm>

namespace sarvoli {

MobileNotification::MobileNotification(platform::INotificationService& service, const engine::IClock& clock,
                                       int lang)
    : service_(service), clock_(clock) {
    _channel.id = _channelId;
    _channel.name = "Sarvoli Reminder";
    _channel.description = "Simple Notification";
    _channel.importance = 3;
    // Comes before any scheduling, as current Android does not show a notification whose channel
    // is unregistered.
    service_.RegisterChannel(_channel);
    _notification.title = "Sarvoli";
    // The clamp keeps the index inside the two texts: a language above kEnglish gets the English
    // one.
    _notification.text = _notifMessage[static_cast<std::size_t>(std::clamp(lang, kIndonesian, kEnglish))];
}

void MobileNotification::SetNotif(double minutes) {
    _notification.fireTime = clock_.Now().AddMinutes(minutes);
    service_.Schedule(_notification, _channelId);
}

void MobileNotification::CancelNotif() {
    service_.CancelAll();
}

}  // namespace sarvoli
