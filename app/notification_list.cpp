#include "app/notification_list.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

#include "engine/core/json_reader.h"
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
    text.clear();
    // The schedule file is outside input: a tab or a newline in a text must not make a column or a line.
    for (const platform::ScheduledNotification& entry : *schedule) {
        text += fmt::format("{}\t{}\t{}\t{}\n", entry.notification.fireTime.ToIsoString(),
                            engine::EscapeControlCharacters(entry.channelId),
                            engine::EscapeControlCharacters(entry.notification.title),
                            engine::EscapeControlCharacters(entry.notification.text));
    }
    if (text.empty()) {
        text = "no notification is scheduled\n";
    }
    return true;
}

}  // namespace sarvoli::app
