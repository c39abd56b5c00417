/*
 * Checks a notification service that keeps its schedule in a file inside a folder. The tests build
 * the service on a scratch folder and a virtual clock, register a channel, schedule reminders and
 * then read the file back through the static Read. The folder is what two services share, so it
 * carries the schedule from one run to the next. A channel has to be registered before a
 * notification can be scheduled on it.
 */
#include "platform/android/desktop_notifications.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/core/virtual_clock.h"
#include "tests/engine/scratch_folder.h"

namespace platform {
namespace {

using engine::DateTime;
using engine::testkit::ScratchFolder;

// Dereferences the result unchecked, so hour and minute must form a valid time. The day is fixed,
// which lets the tests compare by time of day.
DateTime At(int hour, int minute) {
    return *DateTime::FromComponents(2026, 12, 23, hour, minute, 0);
}

NotificationChannel Reminder() {
    NotificationChannel channel;
    channel.id = "mirot_reminder";
    return channel;
}

const NotificationChannel kReminder = Reminder();

Notification ReminderAt(DateTime time) {
    return {"Sarvoli", "Bowls are cleaned", time};
}

class DesktopNotificationsTest : public ::testing::Test {
  protected:
    // Set before a test builds its service, so reminders at 10:30, 10:40 and 11:00 lie in the
    // future until the clock is moved.
    DesktopNotificationsTest() { clock.Set(At(10, 0)); }

    // Reads the file instead of asking a service, so it shows what was really written. A refused
    // file fails the expectation with its reason and then counts as an empty list, so the test can
    // go on.
    std::vector<ScheduledNotification> Kept() {
        std::string error;
        auto kept = DesktopNotifications::Read(folder.Path(), error);
        EXPECT_TRUE(kept) << error;
        return kept.value_or(std::vector<ScheduledNotification>{});
    }

    ScratchFolder folder;
    engine::VirtualClock clock;
};

TEST_F(DesktopNotificationsTest, ARemindersOfTwoRunsAreBothKeptInTheFolder) {
    {
        // This service ends with the block, so the later one can know of 10:30 through the folder
        // alone.
        DesktopNotifications run(folder.Path(), clock);
        run.RegisterChannel(kReminder);
        EXPECT_TRUE(run.Schedule(ReminderAt(At(10, 30)), "mirot_reminder"));
    }
    DesktopNotifications next(folder.Path(), clock);
    next.RegisterChannel(kReminder);
    EXPECT_TRUE(next.Schedule(ReminderAt(At(10, 40)), "mirot_reminder"));
    const std::vector<ScheduledNotification> expected{{"mirot_reminder", ReminderAt(At(10, 30))},
                                                      {"mirot_reminder", ReminderAt(At(10, 40))}};
    EXPECT_EQ(Kept(), expected);
    EXPECT_EQ(next.Contents().Scheduled(), expected);
}

TEST_F(DesktopNotificationsTest, ANotificationOnAChannelNeverRegisteredIsDroppedAndWritesNothing) {
    DesktopNotifications service(folder.Path(), clock);
    EXPECT_FALSE(service.Schedule(ReminderAt(At(10, 30)), "mirot_reminder"));
    EXPECT_TRUE(folder.EntryNames().empty());
}

TEST_F(DesktopNotificationsTest, ANotificationWhoseTimeHasComeLeavesTheScheduleAtTheNextChange) {
    DesktopNotifications service(folder.Path(), clock);
    service.RegisterChannel(kReminder);
    service.Schedule(ReminderAt(At(10, 30)), "mirot_reminder");
    // Exactly the fire time, the edge case: a time that is reached counts as come, not just one
    // that is past.
    clock.Set(At(10, 30));
    service.Schedule(ReminderAt(At(11, 0)), "mirot_reminder");
    EXPECT_EQ(Kept(), (std::vector<ScheduledNotification>{{"mirot_reminder", ReminderAt(At(11, 0))}}));
}

TEST_F(DesktopNotificationsTest, CancelAllEmptiesTheSchedule) {
    DesktopNotifications service(folder.Path(), clock);
    service.RegisterChannel(kReminder);
    service.Schedule(ReminderAt(At(10, 30)), "mirot_reminder");
    service.CancelAll();
    // Kept also expects the read to succeed, so cancelling must leave something that Read accepts
    // as an empty schedule.
    EXPECT_TRUE(Kept().empty());
}

// Files that are not a schedule: the service starts empty and its next change replaces them.
TEST_F(DesktopNotificationsTest, AnUnusableFileIsRefusedAndReplaced) {
    // The texts fail at growing depth: no JSON, an array at the top, an entry with a number for
    // its channel and no other fields, and a complete entry whose time cannot be parsed.
    for (const char* text :
         {"not json", "[]", R"({"scheduled": [{"channel": 1}]})",
          R"({"scheduled": [{"channel":"c","title":"t","text":"x","fireTime":"soon"}]})"}) {
        SCOPED_TRACE(text);
        ScratchFolder::WriteText(folder / DesktopNotifications::kFileName, text);
        std::string error;
        EXPECT_FALSE(DesktopNotifications::Read(folder.Path(), error));
        EXPECT_NE(error.find(DesktopNotifications::kFileName), std::string::npos) << error;
        DesktopNotifications service(folder.Path(), clock);
        EXPECT_TRUE(service.Contents().Scheduled().empty());
        service.RegisterChannel(kReminder);
        service.Schedule(ReminderAt(At(10, 30)), "mirot_reminder");
        EXPECT_EQ(Kept().size(), 1u);
    }
}

TEST_F(DesktopNotificationsTest, ANamedPipeInTheFilesPlaceIsRefusedWithoutWaiting) {
    // A plain open of a pipe for reading blocks until a writer comes, and here none does, so a
    // Read that opened it that way would hang.
    ASSERT_EQ(::mkfifo((folder / DesktopNotifications::kFileName).c_str(), 0600), 0);
    std::string error;
    EXPECT_FALSE(DesktopNotifications::Read(folder.Path(), error));
}

}  // namespace
}  // namespace platform
