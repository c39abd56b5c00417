/*
 * The schedule in memory is the working copy and the file mirrors it: the constructor loads the
 * file, and each successful Schedule and each CancelAll rewrites it whole. Read turns a file it
 * cannot use into an error text, which lets the constructor start empty and go on. Channels are
 * not in the file, so each run must call RegisterChannel before Schedule.
 */
#include "platform/android/desktop_notifications.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/core/atomic_file.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/core/regular_file.h"

namespace platform {
namespace {

using nlohmann::json;

// Far more than an application ever schedules; a larger file is not ours.
constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

// The keys must match the ones ScheduledFrom reads, and the time is written as ISO text because
// ParseIso reads it back.
json ScheduledJson(const ScheduledNotification& entry) {
    return {{"channel", entry.channelId},
            {"title", entry.notification.title},
            {"text", entry.notification.text},
            {"fireTime", entry.notification.fireTime.ToIsoString()}};
}

// The value of `key` when it is a string; throws like a wrong type otherwise.
std::string Text(const json& object, const char* key) {
    return object.at(key).get<std::string>();
}

// Throws on a missing key, a value of the wrong type or an unreadable time; Read catches it.
ScheduledNotification ScheduledFrom(const json& object) {
    const std::optional<engine::DateTime> fireTime = engine::DateTime::ParseIso(Text(object, "fireTime"));
    if (!fireTime) {
        throw std::invalid_argument("a notification's fireTime is not a date-time");
    }
    return {Text(object, "channel"), {Text(object, "title"), Text(object, "text"), *fireTime}};
}

// One bad entry throws out of the loop, so the list is taken whole or not at all.
std::vector<ScheduledNotification> ScheduledFromDocument(const json& document) {
    std::vector<ScheduledNotification> scheduled;
    for (const json& entry : document.at("scheduled")) {
        scheduled.push_back(ScheduledFrom(entry));
    }
    return scheduled;
}

}  // namespace

// The clock is kept by reference and must outlive this object.
DesktopNotifications::DesktopNotifications(std::filesystem::path dataFolder, const engine::IClock& clock)
    : file_(dataFolder / kFileName), clock_(clock) {
    std::string error;
    if (std::optional<std::vector<ScheduledNotification>> kept = Read(dataFolder, error)) {
        // The entries go straight into the list because no channel is registered yet, and Schedule
        // would refuse them.
        schedule_.Scheduled() = std::move(*kept);
    } else {
        engine::log::Warning("The notification schedule is unusable and starts empty: {}", error);
    }
}

std::optional<std::vector<ScheduledNotification>> DesktopNotifications::Read(
    const std::filesystem::path& dataFolder, std::string& error) {
    const std::filesystem::path file = dataFolder / kFileName;
    std::error_code missing;
    // The status is that of the link itself, so a dangling symbolic link goes on to
    // ReadRegularFile instead of passing for a schedule that does not exist yet.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, missing))) {
        return std::vector<ScheduledNotification>{};
    }
    const std::optional<std::string> text = engine::ReadRegularFile(file, &error, kMaxFileBytes);
    if (!text) {
        return std::nullopt;
    }
    const engine::JsonReadResult read = engine::ReadJson(*text);
    if (!read.Ok()) {
        error = fmt::format("{}:{}:{}: {}", file.string(), read.problem.line, read.problem.column,
                            read.problem.reason);
        return std::nullopt;
    }
    // Well-formed JSON of the wrong shape, such as a document without "scheduled", fails here with
    // an exception.
    try {
        return ScheduledFromDocument(*read.document);
    } catch (const std::exception& problem) {
        error = fmt::format("{}: {}", file.string(), problem.what());
        return std::nullopt;
    }
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    schedule_.RegisterChannel(channel);
}

bool DesktopNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    // Due entries go before the new one is added, so a notification already due when scheduled
    // still reaches the file and leaves at the next Schedule that finds it due.
    schedule_.ForgetShown(clock_.Now());
    if (!schedule_.Schedule(notification, channelId)) {
        engine::log::Warning("No notification channel \"{}\": the notification \"{}\" is dropped", channelId,
                             notification.title);
        return false;
    }
    Write();
    return true;
}

void DesktopNotifications::CancelAll() {
    schedule_.CancelAll();
    Write();
}

void DesktopNotifications::Write() const {
    json scheduled = json::array();
    for (const ScheduledNotification& entry : schedule_.Scheduled()) {
        scheduled.push_back(ScheduledJson(entry));
    }
    // Invalid UTF-8 in a title or text is replaced when dumped; the default handler would throw.
    const json document = {{"scheduled", std::move(scheduled)}};
    const engine::WriteResult written = engine::WriteFileAtomically(
        file_, document.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
    // After a failed write the entries stay in memory, and the next change writes them all again.
    if (!written.ok) {
        engine::log::Warning("The notification schedule was not kept: {}", written.error);
    }
}

}  // namespace platform
