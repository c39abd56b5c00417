/*
 * Schedules reminders through the desktop notification service and checks the listing made from
 * the same scratch folder. The listing is given only the folder's path, so the schedule must be on
 * disk by the time Schedule returns. On success the text holds the listing, on failure the reason.
 */
#include "app/notification_list.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/virtual_clock.h"
#include "platform/android/desktop_notifications.h"
#include "tests/engine/scratch_folder.h"

namespace sarvoli::app {
namespace {

using engine::testkit::ScratchFolder;

// A reminder service on a clock standing at 2026-12-23 10:00, its channel registered, writing into a
// scratch data folder.
struct ReminderFolder {
    ReminderFolder() {
        clock.Set(*engine::DateTime::FromComponents(2026, 12, 23, 10, 0, 0));
        platform::NotificationChannel channel;
        channel.id = "mirot_reminder";
        service.RegisterChannel(channel);
    }

    // Order matters: the service is built from the folder and the clock, so both must be declared
    // before it, which also makes them outlive it.
    ScratchFolder folder;
    engine::VirtualClock clock;
    platform::DesktopNotifications service{folder.Path(), clock};
};

TEST(NotificationListTest, OneLinePerScheduledNotificationInTheOrderScheduled) {
    ReminderFolder reminders;
    std::string text;
    // Having nothing scheduled is a success with a line of its own, not a failure or an empty
    // text.
    ASSERT_TRUE(ListNotifications(reminders.folder.Path(), text));
    EXPECT_EQ(text, "no notification is scheduled\n");

    const engine::DateTime now = reminders.clock.Now();
    reminders.service.Schedule({"Sarvoli", "Bowls are cleaned", now.AddMinutes(30)}, "mirot_reminder");
    // Same title and channel as the first, yet it must be added and not replace it.
    reminders.service.Schedule({"Sarvoli", "Again", now.AddMinutes(45)}, "mirot_reminder");
    ASSERT_TRUE(ListNotifications(reminders.folder.Path(), text));
    EXPECT_EQ(text,
              "2026-12-23T10:30:00\tmirot_reminder\tSarvoli\tBowls are cleaned\n"
              "2026-12-23T10:45:00\tmirot_reminder\tSarvoli\tAgain\n");
}

// The schedule is outside input: a text holding a tab or a newline must not forge a column or a line.
TEST(NotificationListTest, ControlCharactersInATextAreEscaped) {
    ReminderFolder reminders;
    reminders.service.Schedule(
        {"Sar\tvoli", "Bowls\n2026-12-24T00:00:00\tforged", reminders.clock.Now().AddMinutes(30)},
        "mirot_reminder");
    std::string text;
    ASSERT_TRUE(ListNotifications(reminders.folder.Path(), text));
    // The doubled backslashes stand for a visible backslash and letter; the only real tabs left
    // are the three between the columns.
    EXPECT_EQ(text,
              "2026-12-23T10:30:00\tmirot_reminder\tSar\\tvoli\tBowls\\n2026-12-24T00:00:00\\tforged\n");
}

TEST(NotificationListTest, AnUnreadableScheduleIsAFailureNamingTheFile) {
    ScratchFolder folder;
    // A lone brace is cut-off JSON: the file is there but cannot be parsed.
    ScratchFolder::WriteText(folder / platform::DesktopNotifications::kFileName, "{");
    std::string text;
    EXPECT_FALSE(ListNotifications(folder.Path(), text));
    EXPECT_NE(text.find("notifications.json"), std::string::npos) << text;
}

}  // namespace
}  // namespace sarvoli::app
