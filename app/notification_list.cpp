/*
 * Formats the stored notification schedule as tab-separated text, using `text` for both the result
 * and the failure reason.
 */
#include "app/notification_list.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

#include "platform/android/desktop_notifications.h"

namespace sarvoli::app {

bool ListNotifications(const std::filesystem::path& dataFolder, std::string& text) {
    std::string error;
    const std::optional<std::vector<platform::ScheduledNotification>> schedule =
        platform::DesktopNotifications::Read(dataFolder, error);
    if (!schedule) {
        text = error;
        return false;
    }
    // Entries are appended below, so whatever the caller left in the string has to go first.
    text.clear();
    for (const platform::ScheduledNotification& entry : *schedule) {
        text += fmt::format("{}\t{}\t{}\t{}\n", entry.notification.fireTime.ToIsoString(), entry.channelId,
                            entry.notification.title, entry.notification.text);
    }
    // Each entry adds at least its tabs and a newline, so empty text means an empty schedule.
    if (text.empty()) {
        text = "no notification is scheduled\n";
    }
    return true;
}

}  // namespace sarvoli::app
