#pragma once

#include <string>

#include "engine/core/clock.h"
#include "game/core/localized_text.h"
#include "platform/android/notification_service.h"

namespace sarvoli {

// The reminder that invites the player back once the bowls are clean again, scheduled when the player
// quits. Its text is taken in the language of the moment it is made; a language change later in the run
// does not change it.
class MobileNotification {
  public:
    // Registers the channel "mirot_reminder" and prepares the notification in language `lang`. Both the
    // service and the clock outlive the reminder.
    MobileNotification(platform::INotificationService& service, const engine::IClock& clock, int lang);

    // Schedules the reminder `minutes` from now (local time) on the channel "mirot_reminder".
    void SetNotif(double minutes);
    // Cancels every notification of the game, shown or scheduled.
    void CancelNotif();

    const platform::Notification& Prepared() const { return _notification; }

  private:
    platform::INotificationService& service_;
    const engine::IClock& clock_;
    std::string _channelId = "mirot_reminder";
    LocalizedText _notifMessage = {"Mangkok sudah bersih, ayo jualan lagi!",
                                   "Bowls are cleaned, Mirot is now open for business!"};
    platform::NotificationChannel _channel;
    platform::Notification _notification;
};

}  // namespace sarvoli
