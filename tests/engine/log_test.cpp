/*
 * Checks the engine's log by putting a LogCapture in place as the current sink and reading back
 * the lines it kept. Formatted calls pass the debug-mode filter and then reach whichever sink is
 * current, or stderr when there is none. Both the sink and the debug mode are shared by the whole
 * program, so captures restore the sink they replaced.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"

namespace engine {
namespace {

class LogTest : public ::testing::Test {
  protected:
    // Debug mode outlives a test, so without this reset a test that turned it on would let debug
    // lines through in later ones.
    void TearDown() override { log::SetDebugMode(false); }
};

TEST_F(LogTest, CaptureKeepsLevelAndFormattedText) {
    LogCapture capture;
    log::Info("loaded {} levels from {}", 12, "levels.json");
    log::Warning("slow frame");
    log::Error("cannot open {}", "x");

    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[0].level, log::Level::Info);
    EXPECT_EQ(capture.Lines()[0].text, "loaded 12 levels from levels.json");
    EXPECT_TRUE(capture.Contains("12 levels"));
    EXPECT_TRUE(capture.Contains(log::Level::Error, "cannot open x"));
    EXPECT_FALSE(capture.Contains(log::Level::Info, "cannot open x"));
    EXPECT_FALSE(capture.Contains("missing"));
    EXPECT_EQ(capture.Count(log::Level::Warning), 1);
    EXPECT_EQ(capture.Count(log::Level::Debug), 0);
}

TEST_F(LogTest, DebugLinesOnlyInDebugMode) {
    LogCapture capture;
    log::Debug("hidden {}", 1);
    // Write is tried as well as Debug, since the mode has to filter both ways in.
    log::Write(log::Level::Debug, "hidden too");
    EXPECT_TRUE(capture.Lines().empty());

    log::SetDebugMode(true);
    log::Debug("shown {}", 2);
    EXPECT_TRUE(log::DebugMode());
    EXPECT_EQ(capture.Count(log::Level::Debug), 1);
    EXPECT_TRUE(capture.Contains("shown 2"));
}

TEST_F(LogTest, NestedCapturesRestoreThePreviousSink) {
    LogCapture outer;
    {
        LogCapture inner;
        log::Info("inner line");
        EXPECT_EQ(log::CurrentSink(), &inner);
        EXPECT_TRUE(inner.Contains("inner line"));
    }
    log::Info("outer line");
    EXPECT_EQ(log::CurrentSink(), &outer);
    EXPECT_FALSE(outer.Contains("inner line"));
    EXPECT_TRUE(outer.Contains("outer line"));
}

TEST_F(LogTest, DefaultSinkWritesLevelTaggedLinesToStderr) {
    // With a capture still in place the lines would go there and stderr would stay empty, so the
    // test stops here.
    ASSERT_EQ(log::CurrentSink(), nullptr);
    ::testing::internal::CaptureStderr();
    log::Warning("bowl {} is empty", 3);
    log::Error("broken");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[warning] bowl 3 is empty\n[error] broken\n");
}

}  // namespace
}  // namespace engine
