#pragma once

#include <filesystem>
#include <string>

namespace sarvoli::app {

// The designer's tools write their reports into `--out DIR`. Each failure is one line on standard error
// naming the path and the system's reason.

// Makes `folder` and its parents where they are missing.
bool MakeFolderOrReport(const std::filesystem::path& folder);
// Replaces `file` with `text` atomically.
bool WriteReportFile(const std::filesystem::path& file, const std::string& text);

}  // namespace sarvoli::app
