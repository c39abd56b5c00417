#include "app/notification_list.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/virtual_clock.h"
#include "platform/android/desktop_notifications.h"
#include "tests/engine/scratch_folder.h"

namespace sarvoli::app {
namespace {

using engine::testkit::ScratchFolder;

TEST(NotificationListTest, OneLinePerScheduledNotificationInTheOrderScheduled) {
    ScratchFolder folder;
    std::string text;
    ASSERT_TRUE(ListNotifications(folder.Path(), text));
    EXPECT_EQ(text, "no notification is scheduled\n");

    engine::VirtualClock clock;
    clock.Set(*engine::DateTime::FromComponents(2026, 12, 23, 10, 0, 0));
    platform::DesktopNotifications service(folder.Path(), clock);
    platform::NotificationChannel channel;
    channel.id = "mirot_reminder";
    service.RegisterChannel(channel);
    service.Schedule({"Sarvoli", "Bowls are cleaned", clock.Now().AddMinutes(30)}, "mirot_reminder");
    service.Schedule({"Sarvoli", "Again", clock.Now().AddMinutes(45)}, "mirot_reminder");
    ASSERT_TRUE(ListNotifications(folder.Path(), text));
    EXPECT_EQ(text,
              "2026-12-23T10:30:00\tmirot_reminder\tSarvoli\tBowls are cleaned\n"
              "2026-12-23T10:45:00\tmirot_reminder\tSarvoli\tAgain\n");
}

// The schedule is outside input: a text holding a tab or a newline must not forge a column or a line.
TEST(NotificationListTest, ControlCharactersInATextAreEscaped) {
    ScratchFolder folder;
    engine::VirtualClock clock;
    clock.Set(*engine::DateTime::FromComponents(2026, 12, 23, 10, 0, 0));
    platform::DesktopNotifications service(folder.Path(), clock);
    platform::NotificationChannel channel;
    channel.id = "mirot_reminder";
    service.RegisterChannel(channel);
    service.Schedule({"Sar\tvoli", "Bowls\n2026-12-24T00:00:00\tforged", clock.Now().AddMinutes(30)},
                     "mirot_reminder");
    std::string text;
    ASSERT_TRUE(ListNotifications(folder.Path(), text));
    EXPECT_EQ(text,
              "2026-12-23T10:30:00\tmirot_reminder\tSar\\tvoli\tBowls\\n2026-12-24T00:00:00\\tforged\n");
}

TEST(NotificationListTest, AnUnreadableScheduleIsAFailureNamingTheFile) {
    ScratchFolder folder;
    ScratchFolder::WriteText(folder / platform::DesktopNotifications::kFileName, "{");
    std::string text;
    EXPECT_FALSE(ListNotifications(folder.Path(), text));
    EXPECT_NE(text.find("notifications.json"), std::string::npos) << text;
}

}  // namespace
}  // namespace sarvoli::app
