/*
 * Checks the analytics log that writes each event as a line of JSON to a file in a given folder.
 * The file grows across runs until the next line would pass kMaxBytes; then it is renamed to the
 * old file's name and a new one begins. Failure to write is reported in the log and does not stop
 * the caller.
 */
#include "platform/analytics/file_analytics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log_capture.h"
#include "tests/engine/scratch_folder.h"

namespace platform {
namespace {

using engine::testkit::ScratchFolder;
using nlohmann::json;

// json::parse throws on text that is not valid JSON, so a broken or half-written line fails the
// test.
std::vector<json> Lines(const std::filesystem::path& file) {
    std::istringstream text(ScratchFolder::ReadText(file));
    std::vector<json> lines;
    for (std::string line; std::getline(text, line);) {
        lines.push_back(json::parse(line));
    }
    return lines;
}

TEST(FileAnalyticsTest, EachEventIsOneJsonLineAppendedToTheFile) {
    ScratchFolder folder;
    FileAnalytics analytics(folder.Path());
    analytics.LogEvent("Level Completed", {{"levelnumber", 3}, {"money", -20}});
    // A second object on the same folder acts as a later run: it must append and not truncate.
    FileAnalytics nextRun(folder.Path());
    nextRun.LogEvent("Level Completed", {{"levelnumber", 4}});
    const std::vector<json> lines = Lines(folder / FileAnalytics::kFileName);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              json::parse(R"({"event":"Level Completed","parameters":{"levelnumber":3,"money":-20}})"));
    EXPECT_EQ(lines[1]["parameters"], json::parse(R"({"levelnumber":4})"));
}

TEST(FileAnalyticsTest, ALineThatWouldPassTheLimitFirstMovesTheFileAsideReplacingTheOldOne) {
    ScratchFolder folder;
    // Leaves room for 10 bytes, less than the keys of an event line take, so the first event
    // already forces the move.
    const std::string almostFull(FileAnalytics::kMaxBytes - 10, 'x');
    ScratchFolder::WriteText(folder / FileAnalytics::kFileName, almostFull);
    ScratchFolder::WriteText(folder / FileAnalytics::kOldFileName, "the older file\n");
    FileAnalytics analytics(folder.Path());
    analytics.LogEvent("Level Completed", {{"levelnumber", 5}});
    EXPECT_EQ(ScratchFolder::ReadText(folder / FileAnalytics::kOldFileName), almostFull);
    const std::vector<json> lines = Lines(folder / FileAnalytics::kFileName);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["parameters"]["levelnumber"], 5);
}

TEST(FileAnalyticsTest, AFileThatCannotTakeTheEventsIsToldOnceAndPlayGoesOn) {
    ScratchFolder folder;
    // A pipe without a reader blocks a plain open for writing, so LogEvent has to notice it and
    // return.
    ASSERT_EQ(::mkfifo((folder / FileAnalytics::kFileName).c_str(), 0600), 0);
    engine::LogCapture log;
    FileAnalytics analytics(folder.Path());
    analytics.LogEvent("Level Completed", {});
    analytics.LogEvent("Level Completed", {});
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 1);
}

}  // namespace
}  // namespace platform
