#pragma once

#include <filesystem>
#include <string>

namespace sarvoli::app {

// What `sarvoli --notifications` prints for the data folder: one line per scheduled notification, in
// the order they were scheduled, "FIRE-TIME<tab>CHANNEL<tab>TITLE<tab>TEXT" (control characters written as
// escapes, "\n"), or a line saying none is.
// False, with the reason in `text`, when the schedule cannot be read.
bool ListNotifications(const std::filesystem::path& dataFolder, std::string& text);

}  // namespace sarvoli::app
